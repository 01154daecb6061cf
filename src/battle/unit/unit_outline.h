#pragma once

#include "engine/scene/component.h"

namespace lochos {

class SpriteRenderer;

/// The patch of colour under a standing soldier that tells his side. Its node is a child of his.
class UnitOutline final : public Component {
public:
    float Alpha = 1;

    /// Takes the colour that the settings give his side.
    void ActivateOutline();

    void OnAwake() override;
    void OnStart() override { ActivateOutline(); }

private:
    Ref<SpriteRenderer> spriteRenderer;
};

} // namespace lochos
