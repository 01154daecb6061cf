/*
 * Draws one TextBlock about its node. A new text or font size invalidates the bounds only when the
 * block reports a change.
 */
#include "engine/ui/world_text.h"

#include "engine/ui/painter.h"

namespace lochos {

WorldText::WorldText(const TextStyle &style) {
    _block.EditStyle() = style;
    SetSortingLayer(SortingLayer::Marker);
}

void WorldText::SetText(std::string_view text) {
    if (_block.SetText(text))
        InvalidateBounds();
}

void WorldText::SetFontSize(float size) {
    if (_block.SetSize(size))
        InvalidateBounds();
}

Rect WorldText::WorldRect() const {
    // A text 80 wide spans -40 to 40 about the node with an alignment fraction of 0.5, and 0 to 80
    // with a fraction of 0.
    const Vec2 size = _block.SizeIn({});
    const Vec2 align = FractionOf(_block.Style().align);
    return GetNode().World().Bounds({-size * align, size * (Vec2{1, 1} - align)});
}

Rect WorldText::WorldBounds() const {
    // Whichever way it is aligned, it reaches no further from the node than its own size.
    const Vec2 reach = _block.SizeIn({}) + Vec2{1, 1} * FontSize();
    return GetNode().World().Bounds({-reach, reach});
}

void WorldText::Draw(DrawList &list) {
    Painter painter(list, GetNode());
    _block.Paint(painter, {}, _color);
}

} // namespace lochos
