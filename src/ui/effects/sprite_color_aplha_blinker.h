#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace lochos {

/// Makes groups of pictures flicker like firelight, in real time: each step gives every group a
/// random tint, and all of them one random opacity.
class SpriteColorAplhaBlinker final : public Component {
public:
    struct RendererAndStartColor {
        Ref<Component> renderer;
        Color startColor;
    };

    struct DefferendRenderers {
        /// Notes the colours that the flicker starts from.
        void Init();

        /// SpriteRenderers, or Graphics of a canvas.
        std::vector<Ref<Component>> renderers;
        Color firstColor = {};
        Color secondColor = {};
        float percentAplha = 1;
        /// Bright while the others are dim.
        bool inverseAplha = false;
        std::vector<RendererAndStartColor> rnds = {};
    };

    /// Seconds between steps.
    float frequensy = 0.01F;
    float minAlpha = 1;
    float maxAlpha = 1;
    std::vector<DefferendRenderers> allRenderers;

    void OnStart() override;

private:
    Routine Blink();
    void BlinkOne();
};

} // namespace lochos
