#pragma once

#include "engine/ui/text_style.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lochos {

class Font;
class Painter;

/// A styled text, which it shapes into glyphs, breaks into lines and paints. Each step is kept
/// until what it depends on changes.
class TextBlock {
public:
    const std::string &Text() const { return _text; }
    /// False when that is the text already.
    bool SetText(std::string_view text);
    const TextStyle &Style() const { return _style; }
    TextStyle &EditStyle();
    /// Changes the size alone, which needs no new shaping. False when that is the size already.
    bool SetSize(float size);
    /// Needs no new setting of the text.
    void SetOutlineColor(Color color) { _style.outlineColor = color; }

    /// The width with no wrapping, at the style's full size.
    float NaturalWidth();
    /// The height when wrapped to a width, at the style's full size.
    float HeightAt(float width);
    /// The room taken inside a box, after wrapping and shrinking.
    Vec2 SizeIn(Vec2 box);
    bool Overflows(Vec2 box);

    void Paint(Painter &painter, const Rect &box, Color color);

private:
    /// Lengths here and in Line are in ems.
    struct Glyph {
        char32_t character;
        Font *font;
        /// The pen's place if the whole text were one line.
        float x;
        float advance;
        std::optional<Color> color;
        std::optional<Color> highlight;
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };
    struct Wrapping {
        int lines = 0;
        float width = 0;
        bool splitsWord = false;
    };

    void Shape();
    /// Breaks the text at a width, and keeps the lines if there is a list for them.
    Wrapping Wrap(float width, std::vector<Line> *lines) const;
    float HeightOf(int lines) const;
    void Fit(Vec2 box);
    /// Calls `visit(glyph, pen)` for every glyph, with its place in the box.
    template <class Visit> void ForEachGlyph(const Rect &box, Visit visit) const;

    std::string _text;
    TextStyle _style;

    std::vector<Glyph> _glyphs;
    bool _shaped = false;

    std::vector<Line> _lines;
    std::optional<Vec2> _fittedBox;
    Vec2 _fittedSize;
    float _em = 0;
    bool _overflows = false;

    /// The em in pixels when it was last painted.
    float _lastPixels = 0;
};

} // namespace lochos
