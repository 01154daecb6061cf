#pragma once

#include "content/blocks/block_layout.h"

namespace lochos {

/// Reads the text of a block file (docs/blocks.md). A mistake throws, with `file` and its line.
BlockLayout ParseBlockFile(std::string_view text, std::string file, GroundType ground);

} // namespace lochos
