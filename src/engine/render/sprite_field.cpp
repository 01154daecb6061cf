/*
 * Works out each sprite's placement and bounds once, on Add, in the node's space, and only joins
 * them to the node's transform when drawing. Draw brings the view into that same space, so culling
 * costs one rectangle test per entry and no matrix product for sprites out of sight.
 */
#include "engine/render/sprite_field.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lochos {

void SpriteField::Add(Sprite sprite, Vec2 position, float scale) {
    const Affine placement = Affine::From(position, 0, {scale, scale});
    const Rect bounds = placement.Bounds(sprite.Bounds());
    _entries.push_back({sprite, placement, bounds});
    _bounds = {{std::min(_bounds.min.x, bounds.min.x), std::min(_bounds.min.y, bounds.min.y)},
               {std::max(_bounds.max.x, bounds.max.x), std::max(_bounds.max.y, bounds.max.y)}};
    InvalidateBounds();
}

void SpriteField::Draw(DrawList &list) {
    const Affine toWorld = GetNode().World();
    const Rect view = toWorld.Inverse().Bounds(list.View());
    for (const Entry &entry : _entries)
        if (entry.bounds.Overlaps(view))
            list.AddSprite(entry.sprite, toWorld * entry.placement, Colors::WHITE);
}

Rect SpriteField::WorldBounds() const { return GetNode().World().Bounds(_bounds); }

} // namespace lochos
