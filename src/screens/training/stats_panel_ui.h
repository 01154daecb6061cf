#pragma once

#include "engine/scene/component.h"

namespace lochos {

class StatsBlock;
class Toggle;

/// The player squad's fighting stats, each with its base value in brackets. It follows every change
/// of equipment, formation and terrain.
class StatsPanelUI final : public Component {
public:
    /// Optional: plays the first clip of the node's AnimationPlayer when it turns on, and the
    /// second when it turns off.
    Ref<Toggle> StatsToggle;
    bool dislayName = true;
    Ref<StatsBlock> health, armour, baseDamage, armourDamage, attack, defence, missileBlock,
        attackDistance, speed, rotationSpeed;

    /// Does nothing while the player has no soldiers.
    void RefreshPanel() const;
    void OnToggle(bool value) const;

    void OnEnable() override { RefreshPanel(); }
    void OnStart() override;
    void OnFrame() override;

private:
    int _language = 0;
};

} // namespace lochos
