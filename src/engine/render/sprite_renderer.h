#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace lochos {

/// Shows one sprite, its pivot on the node.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, SortingLayer layer = SortingLayer::Unit, int order = 0);

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite value);
    /// The tint, which multiplies the picture.
    Color GetColor() const { return _color; }
    void SetColor(Color value) { _color = value; }
    /// Mirrors the picture about its pivot.
    void SetFlip(bool x, bool y);
    /// Keeps the picture upright however the node turns: for a shadow, which always
    /// falls away from the sun.
    void SetUpright(bool value);

    void Draw(DrawList &list) override;
    Rect WorldBounds() const override;

private:
    Affine Placement() const;

    Sprite _sprite;
    Color _color;
    Vec2 _flip{1, 1};
    bool _upright = false;
};

/// While enabled, cuts its sprite's shape (soft edges too) out of every drawable that is
/// MaskInteraction::VisibleOutsideMask. It is not seen itself.
class SpriteMask final : public Component {
public:
    SpriteMask() = default;
    explicit SpriteMask(Sprite sprite) : _sprite(sprite) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite value) { _sprite = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite _sprite;
};

} // namespace lochos
