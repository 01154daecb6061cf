#pragma once

#include "level/ground/map_block.h"

#include <array>

namespace lochos {

/// The blocks of the catalogue that share one set of open sides.
struct SameBlocksContainer {
    struct Block {
        /// Of the record, and of the template.
        std::string Name;
        MapBlock block;
    };

    /// The open sides as block names give them: "[ (BOTTOM) (LEFT) ]".
    std::string Name;
    /// Those without an exit.
    std::vector<Block> SameBlocks;
    /// Those with one, by its side.
    std::array<std::vector<Block>, 4> ExitBlocks;
};

} // namespace lochos
