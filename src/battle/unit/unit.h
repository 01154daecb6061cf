#pragma once

#include "battle/stats/formation_stats.h"
#include "battle/stats/unit_stats.h"
#include "battle/stats/unit_stats_modifier.h"
#include "battle/unit/unit_fraction.h"
#include "engine/core/app_static.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/template.h"

#include <vector>

namespace lochos {

class Equipment;
class EquipmentStack;
class Squad;
class UnitPosition;
struct SOTerrainStatsModifier;

/// One soldier. He walks by forces to his slot in the formation, finds his own target and strikes
/// on his own timers, and wears what his squad's inventory holds. One without a squad is a recruit,
/// who only waits to be taken in. The node outlives this component as a corpse.
///
/// The node needs a rigid body, a circle collider, and the children "StartRay", "EndRay" and
/// "SelectionUnit".
class Unit final : public Component {
public:
    /// Raised after any soldier's OnUnitDeath.
    static Event<> &OnAnyUnitDeath();

    /// At the end of Init.
    Event<> AfterInitiate;
    /// When the soldier becomes a corpse, which is `timeForDeath` after the killing blow.
    Event<Unit &> OnUnitDeath;
    Event<> OnUnitFallDown, OnUnitStandUp;
    Event<bool> OnRunValueChanged, OnChargingValueChanged, OnHitChanged;
    /// With the new picture of that layer.
    Event<Node &> OnArmsChanged, OnLegsChanged, OnHelmetChanged, OnBodyChanged, OnShieldChanged,
        OnWeaponChanged;
    /// Reports to the squad, which decides whether a modifier applies to everyone.
    Event<const UnitStatsModifier &> OnModifierAdd, OnModifierRemove;
    Event<const SOTerrainStatsModifier *> OnTerrainModifierAdd, OnTerrainModifierRemove;

    Template unitPosOriginal;
    Template arms_with_spear, arms_with_sword, arms_with_pike;
    Ref<Node> shadow;
    Ref<Node> arms;
    Ref<Node> legs;
    /// What he has now, with his current health. A squad computes them; a recruit's are given.
    UnitStats stats;
    /// How near his slot counts as standing on it.
    float movingRange = 1;
    float rotationRange = 5;
    /// The box at the tip of his weapon in which he finds enemies.
    float attackLineLength = 0.5F;
    float attackLineWidth = 0.2F;
    /// Seconds of stun.
    float delayAfterFalling = 3;
    float delayAfterTakingDamage = 1;
    float delayAfterPushingAlly = 0.2F;
    float findTargetDeltaTime = 0.2F;
    float attacInRanksDeltaTime = 1;
    float attacInPhalanxDeltaTime = 0.5F;
    float unionCheckDeltatime = 0.5F;
    float timeForDeath = 1;
    /// Whole angles in degrees: within which two allies count as face to face, an ally counts as in
    /// the way, and a charge strikes.
    float frontPushingAngleException = 40;
    float pushingAngle = 40;
    float chargePpushingAngle = 120;
    /// How far the rows of a phalanx turn their weapons aside.
    float weaponAngleDeviation = 10;
    /// Seconds before his timers start, so that a squad does not think all in one frame.
    float delayToFindTargetAndAttack = 0;

    Ref<Squad> squad;
    /// His slot in the formation.
    Ref<UnitPosition> TargetMovePositionObject;

    /// Puts him on his side's layer and tells him who his enemies are.
    void SetFraction(UnitFraction fraction);
    /// Dresses him and has him listen to `squad`.
    void Init();

    Vec2 Position() const { return GetNode().Position(); }
    const UnitStats &Stats() const { return stats; }
    float Health() const { return stats.health; }
    /// At 0 or less he dies.
    void SetHealth(float health);
    /// Has no upper limit.
    void Heal(float amount);
    Color GetColorByHealth() const;
    /// False from the killing blow on.
    bool IsAlive() const { return _alive; }

    /// Marked by the player. Outside the phalanx only marked soldiers are taken as targets; the
    /// player's own always count as marked.
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    void SetSelectionColor(Color color);

    bool Stanned() const { return stanned; }
    bool Fallen() const { return fallen; }
    bool Running() const { return running; }
    void SetRunning(bool value);
    bool Charging() const { return charging; }
    void SetCharging(bool value);
    bool Attaking() const { return attaking; }
    void SetAttaking(bool value);
    /// True for the frame of a blow.
    bool Hit() const { return hit; }
    void SetHit(bool value);
    /// Waiting behind an ally who is in his way.
    bool PushingAlly() const { return pushingAlly; }
    /// How hard he pushes now, in the measure of the speed stat.
    float CurrentSpeed() const { return currentSpeed; }
    float MovingRange() const { return movingRange; }
    float RotationRange() const { return rotationRange; }
    bool CheckPositionInRange(Vec2 position) const;
    bool CheckRotationInRange(float rotation) const;

    /// These four only report to the squad.
    void AddStatsModifyer(const UnitStatsModifier &modifier);
    void RemoveStatsModifyer(const UnitStatsModifier &modifier);
    void AddTerrainStatsModifyer(const SOTerrainStatsModifier *modifier);
    void RemoveTerrainStatsModifyer(const SOTerrainStatsModifier *modifier);

    // Fighting. `owner` is the squad credited with the damage, or null.

    Unit *Target() const { return target; }
    void SetTarget(Unit *newTarget);
    int CountOfEnemiesWhichTagtetThisUnit() const { return static_cast<int>(targettedBy.size()); }
    /// An enemy at the tip of his weapon, or null.
    Unit *FindEnemy(bool includeFallenUnits);
    /// The enemies at the tip of his weapon, or else those at his shield.
    std::vector<Unit *> FindEnemyes(bool byWeapon, bool includeFallenUnits);
    /// A blow that may miss or be blocked.
    void TakeHitFromUnit(Unit &enemy);
    /// A missile that may be blocked.
    void TakeHitFromArrow(Damage damage, Vec2 arrowStartPosition, Squad *owner);
    /// A blow that always lands.
    void TakeHit(Damage damage, bool fromBack, Squad *owner);
    /// Takes health off, whatever his armour.
    void TakeDamage(float damage, Squad *owner);
    /// Stuns him for a share of the usual time. A stun is never extended.
    void TakeStan(float koef);
    void FallDown();
    void StandUp();
    void Death(bool instantDeath);

    // Equipment

    Node *Shadow() const { return shadow; }
    Node *Arms() const { return arms; }
    Node *Legs() const { return legs; }
    Node *Helmet() const { return _helmet; }
    Node *Body() const { return _body; }
    Node *Shield() const { return _shield; }
    Node *Weapon() const { return _weapon; }
    /// Each replaces the picture of one piece.
    void SetHelmet(const EquipmentStack &stack);
    void SetBody(const EquipmentStack &stack);
    void SetShield(const EquipmentStack &stack);
    void SetWeapon(const EquipmentStack &stack);

private:
    Ref<Unit> target;
    std::vector<Ref<Unit>> targettedBy;
    Ref<Node> _helmet, _body, _shield, _weapon;
    float currentSpeed = 100;
    bool _alive = true;
    bool selected = false;
    bool stanned = false;
    bool fallen = false;
    bool running = false;
    bool charging = false;
    bool attaking = false;
    bool hit = false;
    bool pushingAlly = false;
};

} // namespace lochos
