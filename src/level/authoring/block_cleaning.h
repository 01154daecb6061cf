#pragma once

#include "level/authoring/block_tool.h"

namespace lochos {

/// The whole preparation of a block: bakes it, and then, unless that fails, removes its masks and
/// what lies outside it.
class ConvertBlockToExpected final : public BlockTool {
public:
    void Execute() override;
};

/// Removes the sorting groups and sprite masks among the ground tiles.
class DeleteAllSpriteMaskAndGroups final : public BlockTool {
public:
    void Execute() override;
};

/// Keeps masks from cutting holes in the ground.
class SetAllTilerenderersToNonmask final : public BlockTool {
public:
    void Execute() override;
};

/// Clears every cell outside the block's 20 by 20.
class DeleteTilesOutOfBounds final : public BlockTool {
public:
    void Execute() override;
};

/// Merges each tile-map collider's cells into outlines, anywhere in the block.
class SetAllTileCollidersToUseByComposite final : public BlockTool {
public:
    void Execute() override;
};

/// Moves the shallows to the default layer, where they block nobody.
class SetAllWaterOutterToDefaultPhysicLayer final : public BlockTool {
public:
    void Execute() override;
};

} // namespace lochos
