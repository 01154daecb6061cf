/*
 * Collects the solid cells of the node's Tilemap and turns them into shapes, either merged
 * rectangles or traced outlines. Both setters rebuild, since the choice and the bevel are read
 * only while shapes are made.
 */
#include "engine/physics/tilemap_collider.h"

#include "engine/physics/geometry.h"
#include "engine/physics/shape_builder.h"
#include "engine/render/tilemap.h"
#include "engine/scene/node.h"

namespace lochos {

void TilemapCollider::SetUsedByComposite(bool composite) {
    _composite = composite;
    Rebuild();
}

void TilemapCollider::SetBevel(float share) {
    // At 0.5 the cuts from both ends of a one-cell edge meet in its middle; more would make them
    // cross.
    _bevel = std::clamp(share, 0.0F, 0.5F);
    Rebuild();
}

void TilemapCollider::AddShapes(ShapeBuilder &shapes) const {
    const Tilemap &map = GetNode().Require<Tilemap>();
    const CellRange range = map.Bounds();
    std::vector<Vec2i> cells;
    // The upper bounds are exclusive.
    for (int y = range.min.y; y < range.max.y; ++y)
        for (int x = range.min.x; x < range.max.x; ++x)
            if (map.IsSolid({x, y}))
                cells.push_back({x, y});

    // An outline is only a line with nothing inside, so a trigger needs filled boxes to notice
    // what is wholly within it.
    if (IsTrigger() || !_composite) {
        for (const Rect &box : MergeIntoRectangles(cells))
            shapes.Box({box.min * map.CellSize(), box.max * map.CellSize()});
        return;
    }
    for (std::vector<Vec2> &outline : TraceOutlines(cells, _bevel)) {
        // Outlines are traced in cell units and scaled to the size of a cell here.
        for (Vec2 &point : outline)
            point *= map.CellSize();
        shapes.Outline(outline);
    }
}

} // namespace lochos
