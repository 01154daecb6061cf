#pragma once

#include "battle/items/equipment_stats.h"
#include "battle/stats/formation_stats.h"
#include "battle/stats/unit_stats.h"
#include "battle/stats/unit_stats_modifier.h"
#include "battle/unit/unit_fraction.h"
#include "battle/unit/unit_tuning.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/physics/contacts.h"
#include "engine/scene/template.h"

#include <array>
#include <string>
#include <vector>

namespace lochos {

class AudioClip;
class Equipment;
class EquipmentStack;
class RigidBody;
class SpriteRenderer;
class Squad;
class UnitPosition;
struct SOTerrainStatsModifier;

/// One soldier. He walks by forces to his slot in the formation, finds his own target and strikes
/// on his own timers, and wears what his squad's inventory holds. One without a squad is a recruit,
/// who only waits to be taken in. The node outlives this component as a corpse.
///
/// The node needs a rigid body, a circle collider, and the children "StartRay", "EndRay" and
/// "SelectionUnit".
class Unit final : public Component, public UnitTuning, public ContactListener {
    // What every step and frame reads comes first, to share cache lines.
    Ref<RigidBody> _rigidBody;
    Ref<Unit> target;
    float currentSpeed = 100;
    float currentAttackDeltaTime = 1;
    float timerForAttack = 0;
    float timerForFindTarget = 0;
    float timerForUnion = 0;
    float timerForCheckEquipment = 0;
    float _timerForListCheck = 0;
    bool _alive = true;
    bool selected = false;
    bool stanned = false;
    bool fallen = false;
    bool running = false;
    bool charging = false;
    bool attaking = false;
    bool hit = false;
    bool pushingAlly = false;
    bool olreadyNotPushingAlly = false;
    bool _stepsHeard = false;
    Layer normLayer = Layer::DEFAULT;

public:
    /// What he has now, with his current health. A squad computes them; a recruit's are given.
    UnitStats stats;
    /// Seconds before his timers start, so that a squad does not think all in one frame.
    float delayToFindTargetAndAttack = 0;

    Ref<Squad> squad;
    /// His slot in the formation.
    Ref<UnitPosition> TargetMovePositionObject;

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
    Node *Helmet() const { return helmet.visual; }
    Node *Body() const { return body.visual; }
    Node *Shield() const { return shield.visual; }
    Node *Weapon() const { return weapon.visual; }
    /// Each replaces the picture of one piece.
    void SetHelmet(const EquipmentStack &stack);
    void SetBody(const EquipmentStack &stack);
    void SetShield(const EquipmentStack &stack);
    void SetWeapon(const EquipmentStack &stack);

    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDisable() override;
    void OnContactBegin(const Contact &contact) override;
    void OnContactEnd(const Contact &contact) override;

private:
    /// The sets of clips in the sound container.
    enum class Sound { takeDamage, takeHit, blockHit, missHit, walkGrass, walkDirt, walkWater };

    /// One slot of the equipment: its picture, and his own copy of its numbers.
    struct WornPiece {
        Ref<Node> visual;
        Ref<Equipment> equipment;
        /// What the squad issued, so that its regular check need not reach the piece.
        EquipmentStats::Merchandise issued{};
    };
    struct AttackBox {
        Vec2 center;
        Vec2 size;
        float heading;
    };

    // unit.cpp
    void StopListeningToSquad();
    void JumpToSlot();
    void OnDrawUnitHpChanged(bool drawHp);
    void OnHealthChanged(bool drawHp);
    void CheckToUnion();
    bool InFormation(FormationStats::Formations formation) const;

    // unit_targeting.cpp
    void SetDistanceLineForAttack();
    AttackBox PlaceAttackBox();
    LayerMask EnemyLayers(bool includeFallenUnits) const;
    bool Reaches(const Unit &other) const;
    void FindTarget();
    Unit *NearestMarkedOnHisWeapon();
    Unit *NearestFoeAtHand() const;
    bool IsAtHand(const Unit &foe) const;
    /// Whether a foe standing at `point` would be beside or behind his place, within his reach.
    bool InReachAtHand(Vec2 point) const;
    void AttackTarget();
    void AddTargettedBy(Unit &unit);
    void RemoveTagrettedBy(const Unit &unit);
    void ForgetDistantAttackers();

    // unit_combat.cpp
    bool InFrontSector(Vec2 point) const;
    float DamageThroughArmour(Damage damage, bool fromBack) const;
    bool Blocks() const;
    void Recover(float seconds);
    void LeaveSquad();
    void LateDeath();

    // unit_score.cpp
    void CountBlockedDamage(float damage) const;
    void AfterTakingDamage(float damage, const Squad *owner);
    void CountDeath(const Squad *owner) const;
    void ShowPopUpTakenDamageText(const std::string &text, bool byPlayer) const;

    // unit_movement.cpp
    void MovingInRanks();
    void MovingToTarget(const Unit &foe);
    void MovingInPhalanx();
    void DriveBack(Unit &enemy);
    void GoTo(Vec2 push);
    void LookTo(float rotation);
    void OnPushStart(const Node &other);
    void ReleaseFromAllies(float seconds);
    void ForgetDistantAllies();
    void Squad_OnBeginCharge(const UnitStatsModifier &modifyer);
    void Squad_OnEndCharge(const UnitStatsModifier &modifyer);
    void OnChargeHit(const Node &other);
    void ChargeInto(Unit &other, float momentum);
    float Deflection(bool outsideFrontSector) const;

    // unit_sounds.cpp
    static const AudioClip *PickClip(Sound sound);
    void PlayRanningSound();
    void StopRanningSound();
    Routine PlayManagedSoundEffectWithDelay(Sound sound);
    Routine PlaySoundEffectWithDelay(Sound sound, Vec2 position);
    void PlayBlowSound(Sound sound);

    // unit_equipment.cpp
    void SetEquipment();
    void Wear(WornPiece &piece, const EquipmentStack &stack, const char *name,
              const Event<Node &> &changed);
    void ReplaceVisual(Ref<Node> &visual, const Template &original, const char *name);
    void CheckEquipment();
    void SetProperties();
    void Squad_OnUnitStatsChanged(const UnitStats &oldS, const UnitStats &newS);
    void OnFormationChanged();
    void OnReformSquad(FormationStats::Formations newFormation);
    void RotateBody(float angle);
    void OnCallApplyModifierToAll(const UnitStatsModifier &modifier);
    void OnCallRejectModifierToAll(const UnitStatsModifier &modifier);
    void OnCallApplyTerrainModifierToAll(const SOTerrainStatsModifier *terrain);
    void OnCallRejectTerrainModifierToAll(const SOTerrainStatsModifier *terrain);
    void DropEquipment();
    void OnDropStack(EquipmentStack &stack);

    float timerPushingAlly = 0;
    float timerForLateDeath = 0;
    float _stunLeft = 0;
    float chargeRotation = 0;
    float currentChargeImpact = 0;
    LayerMask rHitLayerEnemyAll;
    LayerMask rHitLayerEnemyStaying;
    Ref<Node> startRay, endRay;
    /// A foe he may strike who stands within a pace of his reach from his place, though not before
    /// the tip of his weapon: an idle man in the ranks turns on him.
    Ref<Unit> _foeAtHand;
    std::vector<Ref<Unit>> targettedBy;
    /// The allies who hold him up.
    std::vector<Ref<Unit>> pushedUnit;

    WornPiece helmet, body, shield, weapon;
    Ref<CircleCollider> _collider;
    Ref<SpriteRenderer> selectionRenderer;
    std::vector<UnitStatsModifier> statsModifyers;
    std::vector<const SOTerrainStatsModifier *> terrainStatsModifyers;
    /// Footstep loops that have yet to start: through water, and on the ground.
    std::array<RoutineHandle, 2> _pendingSteps;
};

} // namespace lochos
