#pragma once

#include "content/kit/theme.h"
#include "engine/render/sprite_renderer.h"

namespace lochos {

/// A sprite whose tint is mixed from the palette's pigments in place of pure red, green and blue.
/// The settings name the sides by primaries, which are too harsh and dark beside the rest of the
/// art.
class PigmentRenderer final : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    void Draw(DrawList &list) override {
        constexpr Color LEAF{0.2F, 0.7F, 0.05F};
        const Color tint = GetColor();
        const Color mixed = kit::ENEMY_SIDE * tint.r + LEAF * tint.g + kit::OWN_SIDE * tint.b;
        SetColor({Clamp01(mixed.r), Clamp01(mixed.g), Clamp01(mixed.b), tint.a});
        SpriteRenderer::Draw(list);
        SetColor(tint);
    }
};

} // namespace lochos
