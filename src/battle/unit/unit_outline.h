#pragma once

#include "engine/scene/component.h"

namespace lochos {

/// The patch of colour under a standing soldier that tells his side. Its node is a child of his,
/// and every sprite renderer on it is one coat of that colour.
class UnitOutline final : public Component {
public:
    float Alpha = 1;

    /// Takes the colour that the settings give his side.
    void ActivateOutline();

    void OnStart() override { ActivateOutline(); }
};

} // namespace lochos
