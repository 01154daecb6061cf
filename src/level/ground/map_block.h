#pragma once

#include "engine/core/math.h"
#include "level/ground/ground_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace lochos {

/// The record of one square of a level: where it can be walked, and on which sides it opens.
struct MapBlock {
    /// A side of a block or of the level. BOTTOM lies towards lower y, LEFT towards lower x.
    enum class Direction : std::uint8_t { BOTTOM, TOP, LEFT, RIGHT };

    static constexpr int WORLD_BLOCK_SIZE = 100;
    /// Walk cells along a side.
    static constexpr int BLOCK_SIZE = 20;
    /// World units along the side of a walk cell.
    static constexpr int BLOCK_SCALE = 5;
    static constexpr std::string_view ExitString = "EXIT ";

    /// By row from the bottom, then column from the left; true is blocked.
    std::vector<std::vector<bool>> Grid;
    /// The sides that open to a neighbouring block.
    std::vector<Direction> Entrance;
    /// The lower left corner, once the block is placed.
    Vec2 WorldPosition;
    /// The block also opens to the outside of the level, on the side `Exit`.
    bool HasExit = false;
    Direction Exit = Direction::BOTTOM;
    GroundType type = GroundType::GRASSLAND;

    /// The name that the block's record and template share, but for their closing number:
    /// "[ (BOTTOM) (LEFT) ] [EXIT TOP] [SWAMP]". Sorts `Entrance`.
    std::string ToString();
};

constexpr auto EnumNames(MapBlock::Direction) {
    using enum MapBlock::Direction;
    return std::array{EnumName{BOTTOM, "BOTTOM"}, EnumName{TOP, "TOP"}, EnumName{LEFT, "LEFT"},
                      EnumName{RIGHT, "RIGHT"}};
}

} // namespace lochos
