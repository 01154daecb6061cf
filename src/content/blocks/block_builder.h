#pragma once

#include "content/blocks/block_layout.h"
#include "engine/core/random.h"

namespace lochos {

class Node;

/// Whether a block's randomizers decide what it holds, or it holds all that it might.
enum class BlockContents { ByChance, Everything };

/// Fills the root of a map block, which lies at the block's centre.
void BuildBlock(Node &root, const BlockLayout &layout,
                BlockContents contents = BlockContents::ByChance);

/// The steps of BuildBlock. `random` is the block's own, so that it always looks the same.
namespace BlockSteps {

/// The tile maps that are seen.
void PaintGround(Node &root, const BlockLayout &layout, Random &random);
/// Colliders, terrain zones and hills.
void AddTerrain(Node &root, const BlockLayout &layout);
/// Trees, stones, reeds, ruins and tents.
void Scatter(Node &root, const BlockLayout &layout, Random &random);
/// The objects of the block's file, and its exit.
void PlaceObjects(Node &root, const BlockLayout &layout, Random &random, BlockContents contents);

/// Orders within SortingLayer::Terrain, above the tile maps.
inline constexpr int SCATTER_ORDER = -20;
inline constexpr int SCENERY_ORDER = -10;

} // namespace BlockSteps
} // namespace lochos
