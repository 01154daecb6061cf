/*
 * Passes text and style to a text block and marks the layout dirty when either may have changed,
 * while measuring and painting use the rectangle's present size.
 */
#include "engine/ui/label.h"

namespace lochos {

Label::Label(std::string_view text, const TextStyle &style) {
    catchesPointer = false;
    _block.SetText(text);
    _block.EditStyle() = style;
}

void Label::SetText(std::string_view text) {
    if (_block.SetText(text))
        GetRect().MarkLayoutDirty();
}

TextStyle &Label::EditStyle() {
    GetRect().MarkLayoutDirty();
    return _block.EditStyle();
}

Extent Label::Measure(Axis axis) const {
    if (axis == Axis::Horizontal) {
        // Text that can wrap or shrink has a minimum width of 0, so a layout may squeeze it.
        const bool yields = Style().wrap || Style().minSize > 0;
        return {yields ? 0 : _block.NaturalWidth(), _block.NaturalWidth(), 0};
    }
    // The height follows from the width, which must be settled by now.
    const float height = _block.HeightAt(GetRect().Width());
    return {Style().minSize > 0 ? 0 : height, height, 0};
}

void Label::Paint(Painter &painter) { _block.Paint(painter, GetRect().LocalRect(), GetColor()); }

} // namespace lochos
