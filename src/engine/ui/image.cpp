/*
 * Paints a sprite or plain colour into a node's rectangle. Image::Paint first settles the place
 * that the sprite takes, then the window that a straight fill leaves visible, and gives both to a
 * Brush. Sliced, tiled and whole drawing all end in Brush::Draw, which cuts a piece at the window
 * and its texture part in proportion; round fills build triangles instead. Picture skips all this
 * and draws its texture over the whole rectangle.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

#include <array>
#include <utility>

namespace lochos {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};

Vec2 Divided(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
Vec2 PointIn(const Rect &rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

/// Draws pieces of one sprite, each cut off at a window.
struct Brush {
    Painter &painter;
    Sprite sprite;
    Color color;
    Rect window;

    void Draw(const Rect &part, const Rect &place) const {
        const Rect cut{{std::max(place.min.x, window.min.x), std::max(place.min.y, window.min.y)},
                       {std::min(place.max.x, window.max.x), std::min(place.max.y, window.max.y)}};
        // A place without width or height also ends here, before the division by its size.
        if (cut.Size().x <= 0 || cut.Size().y <= 0)
            return;
        // Carries a point of the place over to the part: at x 25 of a place from 0 to 100, a part
        // from 0 to 1 gives 0.25.
        const auto inPart = [&](Vec2 point) {
            return PointIn(part, Divided(point - place.min, place.Size()));
        };
        painter.Draw(sprite, {inPart(cut.min), inPart(cut.max)}, cut, color);
    }

    void DrawSliced(const Rect &place, float scale) const {
        const SpriteBorder border = sprite.Border();
        const Vec2 low{border.left, border.bottom};
        const Vec2 high{border.right, border.top};
        // Borders that leave no room shrink together, which keeps corners round.
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
            if (const float both = Along(low + high, axis); both > 0)
                scale = std::min(scale, Along(place.Size(), axis) / both);

        // Four lines on each axis bound the nine pieces. For a sprite 30 wide with side borders of
        // 10, at scale 1 in a place 100 wide, the places are 0, 10, 90, 100 and the parts 0, 1/3,
        // 2/3, 1, so only the middle stretches. In a place 10 wide the scale drops to 0.5 and Draw
        // skips the empty middle.
        const std::array places{place.min, place.min + low * scale, place.max - high * scale,
                                place.max};
        const std::array parts{WHOLE.min, Divided(low, sprite.Size()),
                               WHOLE.max - Divided(high, sprite.Size()), WHOLE.max};
        for (std::size_t y = 0; y < 3; ++y)
            for (std::size_t x = 0; x < 3; ++x)
                Draw({{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}},
                     {{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}});
    }

    void DrawTiled(const Rect &place, Vec2 tile) const {
        const Vec2 room = Divided(place.Size(), tile);
        // Rounds to whole tiles, at least one, and then resizes them to fit: 100 across with tiles
        // of 30 gives 3 tiles of 33.3.
        const Vec2i count{std::max(RoundToInt(room.x), 1), std::max(RoundToInt(room.y), 1)};
        tile = Divided(place.Size(), ToVec2(count));
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                const Vec2 corner = place.min + tile * ToVec2({x, y});
                Draw(WHOLE, {corner, corner + tile});
            }
        }
    }

    /// From twelve o'clock through a part of a turn; negative is counter-clockwise.
    void DrawSector(const Rect &place, float turn) const {
        // Steps of 45 degrees put every corner of the square on a step's end, so the outer side of
        // each triangle is straight.
        constexpr int OCTANTS = 8;
        const Rect content = sprite ? sprite.Content() : WHOLE;
        const auto vertex = [&](Vec2 uv) {
            return UiVertex{PointIn(place, PointIn(content, uv)), uv};
        };
        const auto onEdge = [&](float octants) {
            const Vec2 ray = DirectionOf(-std::copysign(octants, turn) * 360 / OCTANTS);
            // Dividing by twice the longer component takes the ray from the centre to the edge of
            // the unit square: a diagonal one ends in a corner.
            return vertex(WHOLE.Center() + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        const UiVertex center = vertex(WHOLE.Center());
        const float end = std::abs(turn) * OCTANTS;
        // A turn of 0.3 is 2.4 octants: two whole triangles and one cut short at 2.4. A turn of 0
        // draws nothing.
        for (int octant = 0; octant < static_cast<int>(std::ceil(end)); ++octant) {
            const auto start = static_cast<float>(octant);
            // The centre stands twice, which folds the quad into a triangle.
            painter.Draw(sprite, {center, onEdge(start), onEdge(std::min(start + 1, end)), center},
                         color);
        }
    }
};

/// The part of a rectangle that a straight fill shows.
Rect Filled(Rect rect, Image::Fill fill, float amount) {
    // A rectangle 200 wide filled to 0.25 from the left hides 150 and keeps x 0 to 50. Round fills
    // match no case below and keep it whole.
    const Vec2 hidden = rect.Size() * (1 - amount);
    if (fill == Image::Fill::FromLeft)
        rect.max.x -= hidden.x;
    else if (fill == Image::Fill::FromRight)
        rect.min.x += hidden.x;
    else if (fill == Image::Fill::FromBottom)
        rect.max.y -= hidden.y;
    else if (fill == Image::Fill::FromTop)
        rect.min.y += hidden.y;
    return rect;
}

} // namespace

void Image::SetSprite(Sprite sprite) {
    // Measure reports the sprite's size, so a different sprite may move the layout; the same one
    // leaves it alone.
    if (std::exchange(_sprite, sprite) != sprite)
        GetRect().MarkLayoutDirty();
}

Extent Image::Measure(Axis axis) const { return {0, _sprite ? Along(_sprite.Size(), axis) : 0, 0}; }

void Image::Paint(Painter &painter) {
    const Rect rect = GetRect().LocalRect();
    if ((!_sprite && hideWhenEmpty) || rect.Size().x <= 0 || rect.Size().y <= 0 ||
        !painter.Sees(rect))
        return;

    Rect place = rect;
    if (_sprite && (mode == Mode::KeepAspect || mode == Mode::Cover)) {
        const Vec2 scales = Divided(rect.Size(), _sprite.Size());
        // A sprite of 100 by 50 in a square of 200 has scales 2 and 4: KeepAspect draws it 200 by
        // 100, Cover 400 by 200.
        const auto [fit, cover] = std::minmax(scales.x, scales.y);
        place = Rect::Around(rect.Center(), _sprite.Size() * (mode == Mode::Cover ? cover : fit));
    }

    // Cover overhangs the rectangle, which must then be the window to cut it off. Otherwise the
    // fill is measured on the place itself, so with KeepAspect the blank margins do not count.
    const Brush brush{painter, _sprite, GetColor(),
                      Filled(mode == Mode::Cover ? rect : place, fill, _fillAmount)};
    // Below a full turn the sector replaces slicing and tiling; at 1 a round fill falls through to
    // its mode's own drawing.
    if (_fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise))
        brush.DrawSector(place, fill == Fill::Clockwise ? _fillAmount : -_fillAmount);
    else if (_sprite && mode == Mode::Stretch)
        brush.DrawSliced(place, detailScale);
    else if (_sprite && mode == Mode::Tile && detailScale > 0)
        brush.DrawTiled(place, _sprite.Size() * detailScale);
    else
        brush.Draw(WHOLE, place);
}

void Picture::Paint(Painter &painter) {
    if (texture)
        painter.Draw(*texture, GetRect().LocalRect(), GetColor());
}

} // namespace lochos
