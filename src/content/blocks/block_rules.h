#pragma once

#include "content/blocks/block_layout.h"

namespace lochos {

/// Throws, with file and line, at the first thing in a drawn layout that would spoil a level: a
/// side that is neither closed nor a gate, a gate that a squad cannot reach, a pocket, a nook, a
/// crack between two corners, or an object inside a wall.
void CheckBlockRules(const BlockLayout &drawn);

} // namespace lochos
