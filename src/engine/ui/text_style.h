#pragma once

#include "engine/core/color.h"
#include "engine/ui/geometry.h"

#include <string>

namespace lochos {

/// How a text is set. Lengths are in the units of the node that shows it.
struct TextStyle {
    /// A family in the data folder's `fonts`. Digits always come from the family "text".
    std::string font = "text";
    /// The height of the em.
    float size = 18;
    bool bold = false;
    bool italic = false;
    /// Sets Latin and Cyrillic letters as capitals.
    bool capitals = false;
    Align align = Align::Left;
    /// Breaks lines at the width of the rectangle.
    bool wrap = true;
    /// When above 0, a text that would not fit shrinks as far as this size.
    float minSize = 0;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.25F;
    /// Added between letters, in ems.
    float tracking = 0;
    /// The thickness of the outline, in ems.
    float outline = 0;
    Color outlineColor = Colors::BLACK;
    /// Obeys <b>, <i>, <color=#RRGGBB[AA]>, <mark=#RRGGBB[AA]> (a highlight) and <font="family">,
    /// each until its closing tag or the end. Anything else in angle brackets is shown as it is.
    bool richText = true;

    bool operator==(const TextStyle &) const = default;
};

} // namespace lochos
