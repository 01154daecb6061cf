#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

#include <memory>

namespace lochos {

class Texture;

/// A sprite in a rectangle, or a plain block of its colour when it has no sprite.
class Image final : public Graphic, public Measurable {
public:
    enum class Mode {
        /// Stretched over the rectangle; the sprite's borders, if it has any, keep their size.
        Stretch,
        /// As large as fits, in the sprite's own proportions.
        KeepAspect,
        /// Covers the rectangle in the sprite's own proportions; the excess is cut off.
        Cover,
        /// Repeated a whole number of times, as near to its own size as that allows.
        Tile,
    };
    /// How the part that FillAmount shows grows. The radial ones start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    explicit Image(Sprite sprite = {}, Mode drawMode = Mode::Stretch)
        : mode(drawMode), _sprite(sprite) {}

    Mode mode;
    Fill fill = Fill::FromLeft;
    /// Scales borders and tiles.
    float detailScale = 1;
    /// Without a sprite, draws nothing in place of the plain block.
    bool hideWhenEmpty = false;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    /// The part that is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    Extent Measure(Axis axis) const override;
    void Paint(Painter &painter) override;

private:
    Sprite _sprite;
    float _fillAmount = 1;
};

/// A whole texture stretched over a rectangle: what a camera has drawn, for one.
class Picture final : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Paint(Painter &painter) override;
};

} // namespace lochos
