#pragma once

#include "engine/core/color.h"
#include "engine/ui/graphic.h"

namespace lochos {

class DrawList;
class Font;
class Texture;

/// Draws in the space of one node. It works in the pixels of the camera's view and not in the
/// world, so upright edges and baselines land on whole pixels wherever the camera is. A copy is
/// cheap.
class Painter {
public:
    /// Draws in the pixels of the view, from its lower left corner.
    explicit Painter(DrawList &list);
    /// Draws in the space of a node of the world, whose origin it moves to the nearest pixel.
    Painter(DrawList &list, const Node &node);

    /// For a space within this one.
    Painter Within(const Affine &space) const;
    /// Multiplies all colours.
    Painter Shaded(Color shade) const;
    Color Shade() const { return _shade; }
    float PixelsPerUnit() const { return _toPixels.yAxis.Length(); }
    /// Whether some of a rectangle lies within the view and the clip.
    bool Sees(const Rect &local) const { return _clip.Overlaps(_toPixels.Bounds(local)); }

    /// Confines what is drawn until EndClip.
    void BeginClip(const Rect &local);
    void EndClip();
    /// Paints a graphic. The part of the shade that is above 1 is added as light.
    void Paint(Graphic &graphic) const;

    void Fill(const Rect &local, Color color);
    /// Stretches a part of the sprite, in fractions from its lower left corner, over a rectangle.
    void Draw(Sprite sprite, const Rect &part, const Rect &local, Color color);
    /// The texture coordinates span the sprite's content. The empty sprite is plain white.
    void Draw(Sprite sprite, const UiQuad &quad, Color color);
    void Draw(const Texture &texture, const Rect &local, Color color);

    struct Glyph {
        Font *font;
        char32_t character;
        float em;
        /// Above 0 for the glyph's outline, so many ems thick.
        float outline;
        /// Its size on screen is not changing, so it is worth drawing for exactly that size.
        bool steady;
    };
    void DrawGlyph(const Glyph &glyph, Vec2 pen, Color color);

private:
    bool IsUpright() const { return _toPixels.xAxis.y == 0 && _toPixels.yAxis.x == 0; }
    /// The rectangle, with its edges moved to whole pixels if it is upright.
    Rect Snapped(const Rect &local) const;
    Affine ToWorld() const { return _pixelsToWorld * _toPixels; }

    DrawList *_list;
    Affine _pixelsToWorld;
    Affine _toPixels;
    Rect _clip;
    Color _shade;
};

} // namespace lochos
