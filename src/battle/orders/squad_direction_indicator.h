#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace lochos {

class SpriteRenderer;
class Squad;

/// The arrow that stands ahead of a squad and shows which way it faces, in its side's colour. A
/// charging squad gets another arrow.
class SquadDirectionIndicator final : public Component {
public:
    /// When not set, the squad on this node or on its parent.
    Ref<Squad> squadToFollow;
    Ref<Node> directionDefault;
    Ref<Node> directionCharge;
    Ref<SpriteRenderer> defaultIndicator;
    Ref<SpriteRenderer> chargeIndicator;
    /// These stay white.
    std::vector<Ref<SpriteRenderer>> otherChargeIndicators;
    /// How far ahead of the front rank, roughly.
    float radius = 3;
    float colorAlpfa = 0.3F;

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowCharge(bool charging);
};

} // namespace lochos
