#pragma once

#include "engine/scene/component.h"
#include "level/ground/map_block.h"

namespace lochos {

/// Sits on the root of every map block, whose node is named as its record is.
class GroundBlock : public Component {
public:
    /// A block that is placed by hand needs at least its `type`.
    MapBlock block;
    /// Column and row in the maze.
    Vec2i posInMinigrid;

    /// Replaces `block` by the record that bears the node's name. Throws when there is none.
    void LoadBlockStateFromFile();
};

} // namespace lochos
