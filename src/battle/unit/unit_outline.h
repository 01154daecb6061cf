#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <cstddef>

namespace lochos {

/// The thin rim of colour around a standing soldier that tells his side. Its node is a child of
/// his, and every sprite renderer on it is one coat of that colour: the rim of one of his layers,
/// in the order of the layers, all of them under the whole man.
class UnitOutline final : public Component {
public:
    float Alpha = 1;

    /// Takes the colour that the settings give his side.
    void ActivateOutline();
    /// Puts `rim` on the coat of that layer; an empty one leaves the layer without a rim.
    void Trace(std::size_t layer, Sprite rim);

    void OnStart() override { ActivateOutline(); }
};

} // namespace lochos
