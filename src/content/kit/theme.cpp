/*
 * Builds the kit's text looks as plain values: OneLine sets font, colour and size, Inscription
 * adds bold spaced capitals, and the named looks are these with a few changes. The modifiers of
 * TextLook return changed copies and set separate fields, so they chain in any order and leave the
 * look they start from as it was.
 */
#include "content/kit/theme.h"

namespace lochos::kit {
namespace {

constexpr float SHRINK_LIMIT = 2.0F / 3;

TextLook OneLine(const char *font, float size, Color color) {
    TextLook look{{}, color};
    look.style.font = font;
    look.style.wrap = false;
    return look.Sized(size);
}

TextLook Inscription(float size, Color color) {
    TextLook look = OneLine("heading", size, color).Bold();
    look.style.capitals = true;
    look.style.tracking = 0.07F;
    return look;
}

} // namespace

TextLook TextLook::Sized(float size) const {
    TextLook look = *this;
    look.style.size = size;
    // Worked out again from the new size: Title has 34 and may shrink to about 22.7, and
    // Title().Sized(44) to about 29.3.
    look.style.minSize = size * SHRINK_LIMIT;
    return look;
}

TextLook TextLook::Colored(Color other) const { return {style, other}; }

TextLook TextLook::Aligned(Align align) const {
    TextLook look = *this;
    look.style.align = align;
    return look;
}

TextLook TextLook::Bold() const {
    TextLook look = *this;
    look.style.bold = true;
    return look;
}

TextLook TextLook::Outlined() const {
    TextLook look = *this;
    look.style.outline = 0.09F;
    look.style.outlineColor = GLAZE;
    return look;
}

TextLook Title() { return Inscription(34, GLEAM).Centered(); }

TextLook Heading() { return Inscription(22, GLEAM); }

TextLook Subheading() { return Inscription(14, CLAY); }

TextLook Name() { return OneLine("heading", 21, PAPER).Bold(); }

TextLook Body() {
    TextLook look = OneLine("text", 18, PAPER);
    look.style.wrap = true;
    return look;
}

TextLook Note() {
    TextLook look = Body().Sized(16).Colored(FADED);
    look.style.italic = true;
    return look;
}

TextLook Number() { return OneLine("text", 19, PAPER).Bold().Aligned(Align::Right); }

} // namespace lochos::kit
