#pragma once

#include "content/blocks/block_layout.h"

namespace lochos {

/// The layout with the optional gates closed in every way that leaves one open, as it lies.
std::vector<BlockLayout> GateChoices(const BlockLayout &drawn);

/// One turned or mirrored form of the layout for each kind of block that it can serve as. A maze
/// is entered at its lower left and left at its top or right, so only those forms are made.
std::vector<BlockLayout> DeriveForms(const BlockLayout &drawn);

} // namespace lochos
