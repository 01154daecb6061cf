#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_block.h"

#include <string>
#include <string_view>

namespace lochos {

/// UTF-8 text in a rectangle. It is set again only when text, style or size has changed.
class Label final : public Graphic, public Measurable {
public:
    explicit Label(std::string_view text = {}, const TextStyle &style = {});

    const std::string &Text() const { return _block.Text(); }
    void SetText(std::string_view text);

    const TextStyle &Style() const { return _block.Style(); }
    /// For changing the style: `label.EditStyle().bold = true`.
    TextStyle &EditStyle();
    float FontSize() const { return Style().size; }
    void SetFontSize(float size) { EditStyle().size = size; }
    void SetAlign(Align align) { EditStyle().align = align; }

    /// The room that the text takes as it is shown, after wrapping and shrinking.
    Vec2 ShownSize() const { return _block.SizeIn(GetRect().Size()); }
    /// The text reaches beyond the rectangle.
    bool Overflows() const { return _block.Overflows(GetRect().Size()); }

    Extent Measure(Axis axis) const override;
    void Paint(Painter &painter) override;

private:
    mutable TextBlock _block;
};

} // namespace lochos
