/*
 * Fills a block's root in a fixed order, from its record and ground to its objects and minimap
 * patch, with a random generator seeded from the map itself.
 */
#include "content/blocks/block_builder.h"

#include "battle/layers.h"
#include "battle/terrain/drop_on_break.h"
#include "content/blocks/minimap_patch.h"
#include "engine/scene/node.h"
#include "level/ground/ground_block.h"

namespace lochos {
namespace {

// Mixes the cells as digits in base 31, so their order counts: codes 35 and 46 give 35 * 31 + 46 =
// 1131. Overflow wraps, as the type is unsigned. Objects do not affect the seed.
std::uint64_t SeedOf(const BlockLayout &layout) {
    std::uint64_t seed = 0;
    for (const Vec2i cell : BlockLayout::AllCells())
        seed = seed * 31 + static_cast<std::uint64_t>(layout.At(cell));
    return seed;
}

} // namespace

void BuildBlock(Node &root, const BlockLayout &layout, BlockContents contents) {
    root.Add<GroundBlock>().block = layout.Record();
    root.Add<ResetAllDropOnBreakComponents>();

    Node &tiles = root.AddChild("GroundTiles");
    tiles.Add<TileGrid>();
    tiles.AddChild("lower layer");
    tiles.AddChild("uper layer");

    Random random(SeedOf(layout));
    // Three steps draw from one generator in turn, so an extra draw in an early one changes what
    // the later ones get.
    BlockSteps::PaintGround(root, layout, random);
    BlockSteps::AddTerrain(root, layout);
    BlockSteps::Scatter(root, layout, random);
    BlockSteps::PlaceObjects(root, layout, random, contents);

    Node &minimap = root.AddChild("Minimap");
    minimap.SetLayer(Layers::MINIMAP);
    minimap.Add<MinimapPatch>(layout);
}

} // namespace lochos
