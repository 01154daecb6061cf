/*
 * Turns drawing in a node's own space into quads and triangles for a DrawList. Points pass through
 * two transforms: _toPixels leads to the pixels of the view, where edges and glyphs are rounded,
 * and _pixelsToWorld leads on to the world coordinates that the list is given. Within and Shaded
 * return changed copies that draw into the same list, so spaces and shades need no undoing. Clips
 * and blend modes are state of that shared list and have to be put back.
 */
#include "engine/ui/painter.h"

#include "engine/core/app_static.h"
#include "engine/render/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_cache.h"

namespace lochos {
namespace {

/// Larger glyphs are stretched from this em in pixels.
constexpr float LARGEST_EM = 320;
/// From this em in pixels, a glyph's position within a pixel no longer shows.
constexpr float WHOLE_PIXEL_EM = 48;
/// Text that grows or shrinks is scaled down from one of so many sizes to a doubling.
constexpr float SIZES_PER_OCTAVE = 3;

AppStatic<GlyphCache> glyphCache;

/// Halves always go up, even with a little noise on them, so that equal widths stay equal.
float Whole(float value) { return std::floor(value + 0.51F); }
Vec2 Whole(Vec2 point) { return {Whole(point.x), Whole(point.y)}; }

} // namespace

Painter::Painter(DrawList &list)
    : _list(&list),
      _pixelsToWorld(Affine::From(list.View().min, 0, Vec2{1, 1} / list.PixelsPerUnit())),
      _clip{{}, list.View().Size() * list.PixelsPerUnit()} {}

Painter::Painter(DrawList &list, const Node &node) : Painter(list) {
    const Affine &world = node.World();
    const float scale = list.PixelsPerUnit();
    // Only the origin is rounded, relative to the view. Contents thus keep their fractions of a
    // pixel while the camera glides; otherwise their edges would round differently from frame to
    // frame.
    _toPixels = {world.xAxis * scale, world.yAxis * scale,
                 Whole((world.origin - list.View().min) * scale)};
}

Painter Painter::Within(const Affine &space) const {
    Painter inner = *this;
    inner._toPixels = _toPixels * space;
    return inner;
}

Painter Painter::Shaded(Color shade) const {
    Painter shaded = *this;
    shaded._shade = _shade * shade;
    return shaded;
}

void Painter::BeginClip(const Rect &local) {
    // A turned rectangle clips to its upright bounds in pixels.
    const Rect pixels = _toPixels.Bounds(Snapped(local));
    _clip = {{std::max(_clip.min.x, pixels.min.x), std::max(_clip.min.y, pixels.min.y)},
             {std::min(_clip.max.x, pixels.max.x), std::min(_clip.max.y, pixels.max.y)}};
    _list->PushClip(_pixelsToWorld.Bounds(pixels));
}

void Painter::EndClip() { _list->PopClip(); }

// An over-bright shade paints the graphic twice. A red of 1.5 is drawn as 1 in the normal pass,
// and the remaining 0.5 is added in the second, with the same alpha in both. The graphic's Paint
// must therefore bear being run twice in a row.
void Painter::Paint(Graphic &graphic) const {
    Painter painter = *this;
    painter._shade = {std::min(_shade.r, 1.0F), std::min(_shade.g, 1.0F), std::min(_shade.b, 1.0F),
                      _shade.a};
    graphic.Paint(painter);
    if (painter._shade == _shade)
        return;
    painter._shade = (_shade - painter._shade).WithAlpha(_shade.a);
    _list->SetBlend(Blend::Additive);
    graphic.Paint(painter);
    _list->SetBlend(Blend::Normal);
}

Rect Painter::Snapped(const Rect &local) const {
    if (!IsUpright())
        return local;
    const Affine toLocal = _toPixels.Inverse();
    // Each edge is rounded by itself, so rectangles that share an edge still meet: edges at 10.2
    // and 20.7 pixels go to 10 and 21.
    return {toLocal.Point(Whole(_toPixels.Point(local.min))),
            toLocal.Point(Whole(_toPixels.Point(local.max)))};
}

void Painter::Fill(const Rect &local, Color color) {
    _list->AddQuad(nullptr, Snapped(local), {}, {}, ToWorld(), color * _shade);
}

void Painter::Draw(Sprite sprite, const Rect &part, const Rect &local, Color color) {
    if (sprite)
        _list->AddSpritePart(sprite, part, Snapped(local), ToWorld(), color * _shade);
    else
        Fill(local, color);
}

void Painter::Draw(Sprite sprite, const UiQuad &quad, Color color) {
    // The corners must run around the quad in order, since the two triangles share the diagonal
    // from 0 to 2.
    static constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    const SpriteFrame frame = sprite ? sprite.Frame() : SpriteFrame{};
    const Affine toWorld = ToWorld();
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = {toWorld.Point(quad[i].position), color * _shade,
                      frame.uvMin + (frame.uvMax - frame.uvMin) * quad[i].uv};
    _list->AddTriangles(frame.texture, corners, TRIANGLES);
}

void Painter::Draw(const Texture &texture, const Rect &local, Color color) {
    // The vertical texture coordinate runs from 1 at the lower edge to 0 at the upper one.
    _list->AddQuad(&texture, Snapped(local), {0, 1}, {1, 0}, ToWorld(), color * _shade);
}

void Painter::DrawGlyph(const Glyph &glyph, Vec2 pen, Color color) {
    const float shownEm = glyph.em * PixelsPerUnit();
    if (shownEm < 1 || !Sees(Rect::Around(pen, Vec2{3, 3} * glyph.em)))
        return;
    // The width may differ from the height by less than 1%. Turned, mirrored or upside-down text
    // fails this and takes the scaled path.
    const bool undistorted = IsUpright() &&
                             std::abs(_toPixels.xAxis.x / PixelsPerUnit() - 1) < 0.01F &&
                             _toPixels.yAxis.y > 0;
    const bool exact = glyph.steady && undistorted && shownEm <= LARGEST_EM;
    // Rounds up to the next of the fixed sizes: text growing through 17, 18 and 19 pixels uses one
    // glyph of about 20.2, scaled down. Without these steps, each frame of the growth would ask
    // the cache for new glyphs.
    const float nextSize =
        std::exp2(std::ceil(std::log2(shownEm) * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE);
    const float em = exact ? shownEm : std::min(nextSize, LARGEST_EM);

    GlyphCache::Request request{glyph.font, glyph.character, RoundToInt(em * GlyphCache::STEPS),
                                RoundToInt(glyph.outline * em * GlyphCache::STEPS), 0};
    // The cached glyph is measured in pixels of its em, so this scales it back to the em that was
    // asked for.
    Affine toPixels = _toPixels * Affine::From(pen, 0, Vec2{1, 1} * (glyph.em / em));
    if (exact) {
        const Vec2 at = toPixels.origin;
        // Small glyphs may sit at fractions of a pixel. If PHASES were 4, x = 10.3 would become
        // 10.25, which is pixel 10 and phase 1. Rounding before the floor lets 10.9 move on to
        // pixel 11 with phase 0, so the phase stays below PHASES.
        const float x =
            em < WHOLE_PIXEL_EM ? Whole(at.x * Font::PHASES) / Font::PHASES : Whole(at.x);
        request.phase = RoundToInt((x - std::floor(x)) * Font::PHASES);
        // A pure shift by whole pixels replaces the scaling, so the glyph is shown at exactly the
        // size it was made for.
        toPixels = Affine::From({std::floor(x), Whole(at.y)});
    }
    if (const GlyphCache::Entry &entry = glyphCache->Find(request); entry.texture)
        _list->AddQuad(entry.texture, entry.bounds, entry.uvMin, entry.uvMax,
                       _pixelsToWorld * toPixels, color * _shade);
}

} // namespace lochos
