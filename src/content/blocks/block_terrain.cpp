/*
 * Gives a block its collision shapes, all taken from the layout's cells. Obstacles and zones go
 * the same way: HasAny skips a kind that the block lacks, and Cover lays unseen tiles under a
 * collider, which AddTerrain then bevels or makes a trigger. SealSides and AddHills add the edges
 * and the hills. The node "GroundTiles/uper layer" must exist before AddTerrain runs, since
 * obstacles are hung below it.
 */
#include "battle/layers.h"
#include "battle/stats/terrain_modifier.h"
#include "content/battle/furniture.h"
#include "content/blocks/block_builder.h"
#include "content/blocks/cell_shapes.h"
#include "content/blocks/tile_sets.h"
#include "engine/physics/tilemap_collider.h"
#include "engine/render/tilemap.h"

namespace lochos {
namespace {

constexpr int SIZE = BlockLayout::SIZE;
constexpr float CELL = BlockLayout::CELL;

struct Obstacle {
    std::string_view node;
    std::string_view cells;
    Layer layer;
    /// Follows the way that the corners are drawn.
    float bevel;
};

constexpr std::array<Obstacle, 3> OBSTACLES{{
    {"Impassable", "#D", Layers::MAP, 0.5F},
    {"Masonry", Cells::MASONRY, Layers::WALL, 0.08F},
    {"Tents", Cells::TENT, Layers::WALL, 0.5F},
}};

struct Zone {
    std::string_view terrain;
    std::string_view cells;
};

constexpr std::array<Zone, 7> ZONES{{
    {"grass", Cells::LONG_GRASS},
    {"dirt", Cells::MUD},
    {"water_light", Cells::WATER},
    {"forest", Cells::FOREST},
    {"forest_light", Cells::SPARSE_WOOD},
    {"road_ground", Cells::ROAD},
    {"road_rock", Cells::PAVING},
}};

bool HasAny(const BlockLayout &layout, std::string_view cells) {
    return std::ranges::any_of(BlockLayout::AllCells(),
                               [&](Vec2i cell) { return layout.Is(cell, cells); });
}

// Layout cells count from a corner, but the node's origin is the block's middle, so indices shift
// by half of SIZE: cell 0 becomes -SIZE / 2.
TilemapCollider &Cover(Node &node, const BlockLayout &layout, std::string_view cells) {
    auto &map = node.Add<Tilemap>(CELL);
    for (const Vec2i cell : BlockLayout::AllCells())
        if (layout.Is(cell, cells))
            map.SetTile(cell - Vec2i{SIZE / 2, SIZE / 2}, UnseenTile());
    return node.Add<TilemapCollider>();
}

/// Fills the outer half of the blocked cells along each side, so that no notch opens between two
/// blocks' bevelled corners, and shuts the outer gate from outside.
void SealSides(Node &node, const BlockLayout &layout) {
    node.SetLayer(Layers::MAP);
    for (const BlockLayout::Side side : BlockLayout::SIDES) {
        const Vec2 out = Outward(side);
        const Vec2 across{std::abs(out.x), std::abs(out.y)};
        // `across` is 1 on the outward axis, and swapping its parts gives the axis along the side.
        // For an outward (0, -1) the box is last - first + 1 cells long in x and `thickness` high
        // in y.
        const auto addBox = [&](int first, int last, float outward, float thickness) {
            const Vec2 from = BlockLayout::CenterOf(BlockLayout::SideCell(side, first));
            const Vec2 to = BlockLayout::CenterOf(BlockLayout::SideCell(side, last));
            node.Add<BoxCollider>(to - from + Vec2{across.y, across.x} * CELL + across * thickness,
                                  (from + to) / 2 + out * outward);
        };
        const auto blocked = [&](int along) {
            return along < SIZE && layout.Is(BlockLayout::SideCell(side, along), Cells::BLOCKED);
        };
        // One step past the end, where blocked() is false, closes a run that reaches the corner.
        // With cells 0, 1 and 4 blocked, the boxes cover 0 to 1 and 4 alone.
        for (int first = 0, along = 0; along <= SIZE; ++along) {
            if (blocked(along))
                continue;
            if (along > first)
                addBox(first, along - 1, CELL / 4, CELL / 2);
            first = along + 1;
        }
        // Spans 0.5 to 1.5 cells out from the centre line of the side's cells, so it starts where
        // the block ends.
        if (side == layout.outerGate)
            addBox(0, SIZE - 1, CELL, CELL);
    }
}

void AddHills(Node &parent, const BlockLayout &layout) {
    for (const CellList &hill : Regions([&](Vec2i cell) { return layout.Is(cell, Cells::HILL); })) {
        const auto [left, right] = std::ranges::minmax(hill, {}, &Vec2i::x);
        const auto [bottom, top] = std::ranges::minmax(hill, {}, &Vec2i::y);
        const Rect centers{BlockLayout::CenterOf({left.x, bottom.y}),
                           BlockLayout::CenterOf({right.x, top.y})};
        // A region 3 cells wide and 2 high gives 1.7 by 1.2 cells. A lone cell, whose centres
        // coincide, still gets 0.7 each way.
        AddHill(parent, centers.Center(), centers.Size() / 2 + Vec2{CELL, CELL} * 0.7F);
    }
}

} // namespace

void BlockSteps::AddTerrain(Node &root, const BlockLayout &layout) {
    for (const Obstacle &obstacle : OBSTACLES) {
        if (!HasAny(layout, obstacle.cells))
            continue;
        Node &node = root.FindChild("GroundTiles/uper layer")->AddChild(std::string(obstacle.node));
        node.SetLayer(obstacle.layer);
        Cover(node, layout, obstacle.cells).SetBevel(obstacle.bevel);
    }
    SealSides(root.AddChild("Sides"), layout);

    Node &terrain = root.AddChild("Terrain");
    for (const Zone &zone : ZONES)
        if (HasAny(layout, zone.cells))
            Cover(AddTerrainZone(terrain, SOTerrainStatsModifier::Load(zone.terrain)), layout,
                  zone.cells)
                .SetTrigger(true);
    AddHills(terrain, layout);
}

} // namespace lochos
