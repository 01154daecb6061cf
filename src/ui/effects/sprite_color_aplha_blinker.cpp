/*
 * Notes each picture's colour once at the start, then recolours them all from those notes in an
 * endless routine. Sprites and canvas graphics share the same code through WithPicture, which
 * skips a picture that has gone.
 */
#include "ui/effects/sprite_color_aplha_blinker.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace lochos {
namespace {

/// Calls `use` with the picture as what it is, unless it is gone.
template <class Use> void WithPicture(Component *picture, Use use) {
    if (auto *sprite = dynamic_cast<SpriteRenderer *>(picture))
        use(*sprite);
    else if (auto *graphic = dynamic_cast<Graphic *>(picture))
        use(*graphic);
}

} // namespace

void SpriteColorAplhaBlinker::DefferendRenderers::Init() {
    rnds.clear();
    for (const Ref<Component> &renderer : renderers)
        WithPicture(renderer, [&](auto &picture) {
            rnds.push_back({renderer, picture.GetColor()});
        });
}

void SpriteColorAplhaBlinker::OnStart() {
    for (DefferendRenderers &group : allRenderers)
        group.Init();
    StartRoutine(Blink());
}

Routine SpriteColorAplhaBlinker::Blink() {
    while (true) {
        BlinkOne();
        co_await WaitRealSeconds(frequensy);
    }
}

void SpriteColorAplhaBlinker::BlinkOne() {
    const float shared = Lerp(minAlpha, maxAlpha, Random::Shared().Value());
    for (const DefferendRenderers &group : allRenderers) {
        const Color tint = Lerp(group.firstColor, group.secondColor, Random::Shared().Value());
        const float own = shared * group.percentAplha;
        // Mirrors the opacity within the range: with limits 0.2 and 1, an own value of 0.3 becomes
        // 0.9.
        const float alpha = group.inverseAplha ? maxAlpha - own + minAlpha : own;
        for (const RendererAndStartColor &entry : group.rnds)
            WithPicture(entry.renderer, [&](auto &picture) {
                // The tint multiplies the noted colour, not the current one, or the tints would
                // pile up step after step. The noted opacity is replaced.
                picture.SetColor((entry.startColor * tint).WithAlpha(alpha));
            });
    }
}

} // namespace lochos
