#include "content/blocks/block_builder.h"
#include "content/blocks/cell_shapes.h"
#include "content/blocks/tile_sets.h"
#include "engine/render/tilemap.h"
#include "engine/scene/node.h"

#include <fmt/core.h>

// A material's tile lies on the upper right corner of its map cell, so that it can show the edge
// between four cells. A block's tiles thus reach half a cell into the blocks above and to the
// right, and leave that much of itself to those below and to the left.

namespace lochos {
namespace {

using Side = BlockLayout::Side;
constexpr int SIZE = BlockLayout::SIZE;
constexpr Vec2i TO_TILE_CELL{-SIZE / 2, -SIZE / 2};

struct Material {
    std::string_view node;
    std::string_view tiles;
    std::string_view cells;
    /// What hides it, where that is at all four corners of a tile.
    std::string_view hiddenBy = Cells::WALL;
    Vec2 shift = {};
};

/// From the bottom up.
constexpr std::array<Material, 9> LOWER_LAYER{{
    {"Hill", "hill", Cells::HILL},
    {"Summit", "hill", Cells::SUMMIT},
    {"ForestFloor", "forest_floor", Cells::FOREST},
    {"LongGrass", "long_grass", Cells::LONG_GRASS},
    {"Mud", "mud", Cells::MUD},
    {"Road", "road", "=+", Cells::PAVING},
    {"WaterOutter", "shallows", Cells::WATER, "#D"},
    {"WaterInner", "depths", Cells::DEPTHS},
    {"Paving", "paving", Cells::PAVING},
}};
constexpr Material WALL_SHADE{"WallShade", "shade", Cells::WALL, Cells::WALL, {0.6F, -0.7F}};
constexpr Material WALL{"Wall", "wall", Cells::WALL, ""};
constexpr Material WALL_FILL{"WallFill", "wall_fill", Cells::WALL, ""};

/// A road runs on into a ford. Water runs on under the walls beside it, or a shore would show at
/// their foot. The walls that flank a gate stay dry, as the next block's are.
bool Shows(const BlockLayout &layout, const Material &material, Vec2i cell) {
    cell = {std::clamp(cell.x, 0, SIZE - 1), std::clamp(cell.y, 0, SIZE - 1)};
    if (layout.Is(cell, material.cells))
        return true;
    if (material.tiles == "road")
        return layout.Is(cell, Cells::SHALLOWS) && layout.Touches(cell, Cells::ROAD) &&
               !layout.Touches(cell, Cells::WALL);
    const bool water = material.cells == Cells::WATER || material.cells == Cells::DEPTHS;
    if (!water || !layout.Is(cell, "#W") || !layout.Touches(cell, material.cells))
        return false;
    const bool onSide = cell.x % (SIZE - 1) == 0 || cell.y % (SIZE - 1) == 0;
    return !onSide || !layout.Touches(cell, Cells::TURF);
}

/// Paints the tiles for which `wanted` holds. Unseen tiles around them tell their rules the rest.
void Paint(Node &parent, const BlockLayout &layout, const Material &material, int order,
           const CellTest &wanted) {
    const CellTest shows = [&](Vec2i cell) { return Shows(layout, material, cell); };
    const CellTest hides = [&](Vec2i cell) { return layout.Is(cell, material.hiddenBy); };
    CellList seen;
    CellList unseen;
    for (int y = -2; y <= SIZE; ++y)
        for (int x = -2; x <= SIZE; ++x)
            if (const Vec2i cell{x, y}; CornerMask(cell, shows) != 0)
                (wanted(cell) && CornerMask(cell, hides) != ALL_CORNERS ? seen : unseen)
                    .push_back(cell);
    if (seen.empty())
        return;

    Node &node = parent.AddChild(std::string(material.node));
    node.SetLocalPosition(Vec2{0.5F, 0.5F} * BlockLayout::CELL + material.shift);
    auto &map = node.Add<Tilemap>(BlockLayout::CELL);
    for (const Vec2i cell : unseen)
        map.SetTile(cell + TO_TILE_CELL, UnseenTile());
    const TilePtr &tile = MaterialTile(layout.ground, material.tiles);
    for (const Vec2i cell : seen)
        map.SetTile(cell + TO_TILE_CELL, tile);
    node.Add<TilemapRenderer>(SortingLayer::Ground, order);
}

void PaintMaterials(Node &lower, Node &upper, const BlockLayout &layout, const CellTest &wanted) {
    int order = 0;
    for (const Material &material : LOWER_LAYER)
        Paint(lower, layout, material, ++order, wanted);
    // A cliff's top covers its boulders; a thicket's bushes cover the ground between them.
    const bool cliffs = layout.ground == GroundType::GRASSLAND;
    for (const Material &material :
         {WALL_SHADE, cliffs ? WALL : WALL_FILL, cliffs ? WALL_FILL : WALL})
        Paint(upper, layout, material, ++order, wanted);
}

/// Tiles of two cells by two, each corner sunny or shady. The corners on the block's sides are the
/// same in every block.
void PaintTurf(Node &parent, const BlockLayout &layout, Random &random) {
    constexpr int TILES = SIZE / 2;
    std::array<std::array<bool, TILES + 1>, TILES + 1> sunny{};
    for (int y = 0; y <= TILES; ++y)
        for (int x = 0; x <= TILES; ++x)
            sunny[y][x] =
                x % TILES == 0 || y % TILES == 0 ? (x + y) % 5 < 2 : random.Value() < 0.5F;

    std::array<TilePtr, ALL_CORNERS + 1> tiles;
    for (std::size_t mask = 0; mask < tiles.size(); ++mask)
        tiles[mask] = std::make_shared<Tile>(
            Variants(GroupOf(layout.ground), fmt::format("turf_{}", mask)).front());

    Node &node = parent.AddChild("Turf");
    auto &map = node.Add<Tilemap>(2 * BlockLayout::CELL);
    for (int y = 0; y < TILES; ++y) {
        for (int x = 0; x < TILES; ++x) {
            const int mask = CornerMask({x, y}, [&](Vec2i at) { return sunny[at.y][at.x]; });
            const auto hidden = [&](Vec2i cell) {
                return layout.Is(cell, "#~D") && !layout.Touches(cell, ".,=+\"TthHWA") &&
                       !(layout.Touches(cell, Cells::WALL) && layout.Touches(cell, Cells::WATER));
            };
            if (CornerMask({2 * x, 2 * y}, hidden) != ALL_CORNERS)
                map.SetTile({x - TILES / 2, y - TILES / 2}, tiles.at(mask));
        }
    }
    node.Add<TilemapRenderer>(SortingLayer::Ground, 0);
}

} // namespace

void BlockSteps::PaintGround(Node &root, const BlockLayout &layout, Random &random) {
    Node &lower = *root.FindChild("GroundTiles/lower layer");
    PaintTurf(lower, layout, random);
    PaintMaterials(lower, *root.FindChild("GroundTiles/uper layer"), layout, BlockLayout::Holds);

    // There may be no block below or to the left, unless a gate leads to one.
    const auto firstOwn = [&](Side side) {
        return layout.HasGate(side) && side != layout.outerGate ? 0 : -1;
    };
    const CellRange own{{firstOwn(Side::LEFT), firstOwn(Side::BOTTOM)}, {SIZE, SIZE}};
    Node &apron = root.AddChild("Apron");
    PaintMaterials(apron, apron, layout,
                   [&](Vec2i cell) { return own.Contains(cell) && !BlockLayout::Holds(cell); });
}

} // namespace lochos
