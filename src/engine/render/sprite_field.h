#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <vector>

namespace lochos {

/// Many sprites that never move or change, drawn in the order added: far cheaper than a node each.
class SpriteField final : public Drawable {
public:
    SpriteField(SortingLayer layer, int order) { SetSorting(layer, order); }

    /// `position` is in the node's space.
    void Add(Sprite sprite, Vec2 position, float scale = 1);

    void Draw(DrawList &list) override;
    Rect WorldBounds() const override;

private:
    struct Entry {
        Sprite sprite;
        Affine placement;
        Rect bounds;
    };

    std::vector<Entry> _entries;
    Rect _bounds;
};

} // namespace lochos
