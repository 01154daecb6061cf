/*
 * Holds the tools that clean up a map block, and the one that runs the whole conversion by adding
 * other tools to the same node in turn. Apart from the tile collider tool, which searches the
 * entire block, they work below the ground tiles, and they throw when that child is missing.
 */
#include "level/authoring/block_cleaning.h"

#include "engine/core/log.h"
#include "engine/physics/tilemap_collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/authoring/tile_baking.h"
#include "level/ground/map_block.h"

#include <fmt/core.h>

namespace lochos {
namespace {

/// A tool that fails as it wakes stays behind; a second run brings its error to the caller.
template <class Tool> void Run(Node &block) {
    // The Ref is null once the tool has removed itself, so one that succeeded does not run twice.
    if (const Ref<Tool> tool = &block.Add<Tool>())
        tool->OnAwake();
}

} // namespace

void ConvertBlockToExpected::Execute() {
    Guarded("ConvertBlockToExpected", [&block = GetNode()] {
        // Baking comes first because the rules look at neighbouring cells. Tiles outside the block
        // still shape its border and may go only afterwards.
        Run<ConvertRuleTileToSimpleTile>(block);
        Run<DeleteAllSpriteMaskAndGroups>(block);
        Run<SetAllTilerenderersToNonmask>(block);
        Run<DeleteTilesOutOfBounds>(block);
    });
}

void DeleteAllSpriteMaskAndGroups::Execute() {
    for (SortingGroup *group : InGroundTiles<SortingGroup>())
        group->DestroyImmediate();
    for (SpriteMask *mask : InGroundTiles<SpriteMask>())
        mask->DestroyImmediate();
}

void SetAllTilerenderersToNonmask::Execute() {
    for (TilemapRenderer *renderer : InGroundTiles<TilemapRenderer>()) {
        renderer->SetMaskInteraction(MaskInteraction::None);
        Log::Info(renderer->GetNode().Name());
    }
}

void DeleteTilesOutOfBounds::Execute() {
    constexpr int HALF = MapBlock::BLOCK_SIZE / 2;
    // The upper bound is exclusive: with a half of 10, column -10 stays and column 10 is cleared.
    constexpr CellRange BLOCK{{-HALF, -HALF}, {HALF, HALF}};
    for (Tilemap *map : InGroundTiles<Tilemap>()) {
        for (const Cell cell : FilledCells(*map))
            if (!BLOCK.Contains(cell))
                map->SetTile(cell, nullptr);
        map->RefreshAllTiles();
        Log::Info(
            fmt::format("Deleting out of bounds tiles in {} completed", map->GetNode().Name()));
    }
}

void SetAllTileCollidersToUseByComposite::Execute() {
    for (auto *collider :
         Tools::Others::GetAllComponentsWithAllChildrens<TilemapCollider>(GetNode()))
        collider->SetUsedByComposite(true);
}

void SetAllWaterOutterToDefaultPhysicLayer::Execute() {
    const Node &lower = ChildContaining(GroundTiles(), "lower layer");
    ChildContaining(lower, "WaterOutter").SetLayer(Layer::DEFAULT);
}

} // namespace lochos
