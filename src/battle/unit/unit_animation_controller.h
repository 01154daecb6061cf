#pragma once

#include "battle/stats/formation_stats.h"
#include "battle/unit/unit_animation.h"

#include <array>

namespace lochos {

class SortingGroup;
class SpriteRenderer;
class Unit;
class UnitOutline;
enum class SortingLayer : std::uint8_t;

/// Puts one pose on all six layers of a soldier, by his squad's formation and his own state. It
/// only listens to him and his squad, and goes when he has become a corpse.
class UnitAnimationController final : public Component {
public:
    enum class EquipmentIndex { SHIELD, HELMET, WEAPON, BODY, ARMS, LEGS };
    static constexpr std::size_t LAYER_COUNT = 6;

    /// May be missing.
    Ref<UnitOutline> underlayerOutline;

    /// His place among the soldiers in the order of drawing.
    int SortingOrger() const;
    void SetSortingOrger(int order);

    void OnAwake() override;

private:
    using Pose = UnitAnimation::Pose;

    struct PosedLayer {
        Ref<SpriteRenderer> renderer;
        Ref<UnitAnimation> animation;
    };

    void ListenToSquad();
    void SetFormation(FormationStats::Formations value);
    void SetNewEquipment(EquipmentIndex index, const Node &equipment);
    Pose StandingPose() const;
    /// Shows the standing pose, if it has changed and he is on his feet.
    void SetAnimationStates();
    void Show(Pose pose, SortingLayer drawLayer);
    void FallDown();
    void StandUp();
    void Death();

    Ref<Unit> unit;
    Ref<SortingGroup> group;
    FormationStats::Formations formation = FormationStats::Formations::RANKS;
    Pose _shown = Pose::rnk_idle;
    bool inFight = false;
    std::array<PosedLayer, LAYER_COUNT> _layers;
};

} // namespace lochos
