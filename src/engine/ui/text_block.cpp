/*
 * Turns a styled text into painted glyphs in stages. Shape lays all glyphs on one endless line,
 * Wrap cuts that line into ranges, Fit repeats Wrap at smaller sizes until the box holds the text,
 * and Paint draws the result. Glyphs and lines are measured in ems, so a change of size needs a
 * new fit but no new shaping. The flag _shaped and the box in _fittedBox tell which stages still
 * hold.
 */
#include "engine/ui/text_block.h"

#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/rich_text.h"

#include <limits>
#include <utility>

namespace lochos {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// A text must fit the box that was measured for it, whatever the rounding on the way.
constexpr float TOLERANCE = 0.01F;
/// How far the baseline lies below the middle of its line, in ems: half a capital's height.
constexpr float BASELINE_DROP = 0.34F;
// Each new attempt at fitting is 4% smaller than the last.
constexpr float SHRINK_FACTOR = 0.96F;

/// A box with no width or no height sets no limit that way.
float RoomIn(float length) { return length > 0 ? length + TOLERANCE : UNLIMITED; }

} // namespace

bool TextBlock::SetText(std::string_view text) {
    if (text == _text)
        return false;
    _text = text;
    _shaped = false;
    return true;
}

// The shaping is dropped when the reference is handed out, not when it is written through. Finish
// the edit before the text is measured or painted again, and call this anew for the next edit.
TextStyle &TextBlock::EditStyle() {
    _shaped = false;
    return _style;
}

bool TextBlock::SetSize(float size) {
    if (std::exchange(_style.size, size) == size)
        return false;
    _fittedBox.reset();
    return true;
}

void TextBlock::Shape() {
    if (std::exchange(_shaped, true))
        return;
    // The lines hold indices into the glyphs, so a fit cannot outlive them.
    _fittedBox.reset();
    _glyphs.clear();
    float pen = 0;
    RichTextReader reader(_text, _style);
    while (const auto character = reader.Next()) {
        Font &font = reader.FontFor(*character);
        // Kerning is only defined within one font, so a pair that straddles a change of font gets
        // none.
        if (!_glyphs.empty() && _glyphs.back().font == &font)
            pen += font.Kerning(_glyphs.back().character, *character);
        // A line break stays in the list as a glyph without width, for Wrap to find.
        const float advance = *character == U'\n' ? 0 : font.Advance(*character);
        _glyphs.push_back({*character, &font, pen, advance, reader.GetColor(), reader.Highlight()});
        pen += advance + _style.tracking;
    }
}

TextBlock::Wrapping TextBlock::Wrap(float width, std::vector<Line> *lines) const {
    const auto span = [this](std::size_t first, std::size_t last) {
        return _glyphs[last].x + _glyphs[last].advance - _glyphs[first].x;
    };
    Wrapping wrapping;
    std::size_t begin = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        // Spaces at the end of a line do not count towards its width, so they neither widen the
        // text nor push centered or right-aligned lines aside.
        while (end > begin && _glyphs[end - 1].character == U' ')
            --end;
        const float lineWidth = end > begin ? span(begin, end - 1) : 0;
        if (lines)
            lines->push_back({begin, end, lineWidth});
        ++wrapping.lines;
        wrapping.width = std::max(wrapping.width, lineWidth);
        begin = next;
    };

    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const char32_t character = _glyphs[i].character;
        if (character == U'\n') {
            endLine(i, i + 1);
        } else if (character == U' ') {
            wordStart = i + 1;
        } else {
            // A first break may still leave a word that is too wide, hence the loop. Each line
            // takes at least one glyph, even one wider than the room, or the loop would not end.
            // With glyphs 1 wide and room for 3, "ab cd" breaks at the c into two lines of width
            // 2.
            while (_style.wrap && i > begin && span(begin, i) > width) {
                // No place to break lies after the line's start, so the word is cut before this
                // glyph.
                const bool wordIsTooLong = wordStart <= begin;
                wrapping.splitsWord |= wordIsTooLong;
                const std::size_t end = wordIsTooLong ? i : wordStart;
                endLine(end, end);
            }
            // A line may break after a hyphen inside a word, but not after one that begins it, so
            // "-5" stays whole.
            if (character == U'-' && i > wordStart)
                wordStart = i + 1;
        }
    }
    // A text that ends in a line break gets an empty last line, while an empty text has no lines
    // at all.
    if (!_glyphs.empty())
        endLine(_glyphs.size(), _glyphs.size());
    return wrapping;
}

float TextBlock::HeightOf(int lines) const { return static_cast<float>(lines) * _style.lineHeight; }

float TextBlock::NaturalWidth() {
    Shape();
    return Wrap(UNLIMITED, nullptr).width * _style.size;
}

float TextBlock::HeightAt(float width) {
    Shape();
    return HeightOf(Wrap(RoomIn(width) / _style.size, nullptr).lines) * _style.size;
}

void TextBlock::Fit(Vec2 box) {
    Shape();
    if (std::exchange(_fittedBox, box) == box)
        return;
    // Without a minimum size the first pass is also the last. Otherwise the size steps down, as
    // from 18 to 17.28, and the final try is made at exactly the minimum, whose lines are kept
    // even if they overflow.
    const float smallest = _style.minSize > 0 ? _style.minSize : _style.size;
    for (_em = _style.size;; _em = std::max(_em * SHRINK_FACTOR, smallest)) {
        _lines.clear();
        const Wrapping wrapping = Wrap(RoomIn(box.x) / _em, &_lines);
        _fittedSize = Vec2{wrapping.width, HeightOf(wrapping.lines)} * _em;
        // The room above the first line and below the last is not ink, and may stick out.
        const float inkHeight = _fittedSize.y - std::max(_style.lineHeight - 1, 0.0F) * _em;
        // A split word counts as overflow, so the text shrinks before it accepts a word cut in
        // two.
        _overflows =
            wrapping.splitsWord || _fittedSize.x > RoomIn(box.x) || inkHeight > RoomIn(box.y);
        if (!_overflows || _em <= smallest)
            return;
    }
}

Vec2 TextBlock::SizeIn(Vec2 box) {
    Fit(box);
    return _fittedSize;
}

bool TextBlock::Overflows(Vec2 box) {
    Fit(box);
    return _overflows;
}

// Uses the lines, size and em that Fit left, so Fit must have run for the same box. Heights count
// upwards: with an em of 20 and a line height of 1.25, the first baseline lies (0.625 + 0.34) * 20
// = 19.3 below the top.
template <class Visit> void TextBlock::ForEachGlyph(const Rect &box, Visit visit) const {
    const Vec2 align = FractionOf(_style.align);
    const float top = box.max.y - (box.Size().y - _fittedSize.y) * (1 - align.y);
    float baseline = top - (_style.lineHeight / 2 + BASELINE_DROP) * _em;
    for (const Line &line : _lines) {
        const float left = box.min.x + (box.Size().x - line.width * _em) * align.x;
        // Glyph places run on through the whole text, so that of the line's first glyph is taken
        // off.
        for (std::size_t i = line.begin; i < line.end; ++i)
            visit(_glyphs[i], Vec2{left + (_glyphs[i].x - _glyphs[line.begin].x) * _em, baseline});
        baseline -= _style.lineHeight * _em;
    }
}

void TextBlock::Paint(Painter &painter, const Rect &box, Color color) {
    Fit(box.Size());
    const float pixels = _em * painter.PixelsPerUnit();
    const float before = std::exchange(_lastPixels, pixels);
    // True on the first paint too, when there is no earlier size to compare with.
    const bool steady = before == 0 || std::abs(pixels - before) < TOLERANCE;
    const auto faded = [&color](Color other) { return other.WithAlpha(other.a * color.a); };

    ForEachGlyph(box, [&](const Glyph &glyph, Vec2 pen) {
        if (!glyph.highlight)
            return;
        // Reaching to the next glyph's pen covers tracking and kerning, so neighbouring highlights
        // join without gaps. Taking the address works because the visitor gets a reference into
        // _glyphs, not a copy.
        const float next = &glyph == &_glyphs.back() ? glyph.advance : (&glyph + 1)->x - glyph.x;
        const Vec2 size = Vec2{next, _style.lineHeight} * _em;
        const Vec2 center = pen + Vec2{size.x / 2, BASELINE_DROP * _em};
        painter.Fill(Rect::Around(center, size), faded(*glyph.highlight));
    });
    // All outlines go first, so that none covers a neighbouring letter.
    if (_style.outline > 0) {
        ForEachGlyph(box, [&](const Glyph &glyph, Vec2 pen) {
            painter.DrawGlyph({glyph.font, glyph.character, _em, _style.outline, steady}, pen,
                              faded(_style.outlineColor));
        });
    }
    ForEachGlyph(box, [&](const Glyph &glyph, Vec2 pen) {
        painter.DrawGlyph({glyph.font, glyph.character, _em, 0, steady}, pen,
                          glyph.color ? faded(*glyph.color) : color);
    });
}

} // namespace lochos
