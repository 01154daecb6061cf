/*
 * Runs a soldier's life from waking to death. OnAwake gathers his parts, Init ties him to the
 * events of his squad, and OnFrame drives his attacks, searches and checks by timers. What happens
 * to his health or his attacking is passed on to the squad's totals. He may also have no squad; he
 * then hears none of its events and, while selected, tries to join the player's.
 */
#include "battle/unit/unit.h"

#include "battle/squad/squad.h"
#include "engine/core/app_static.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

#include <stdexcept>
#include <utility>

namespace lochos {

namespace {

constexpr float EQUIPMENT_CHECK_PERIOD = 0.5F;
/// Between two sweeps of the lists of those who attack him and of those who hold him up.
constexpr float LIST_CHECK_PERIOD = 2;

/// Counts a timer up. True, with the timer back at 0, in the frame after it has reached the period.
bool IsDue(float &timer, float period, float seconds) {
    // With a period of 0.5 and frames of 0.2 seconds, the timer reaches 0.6 in the third call and
    // the fourth is due. The surplus is dropped, not carried over.
    const bool due = timer >= period;
    timer = due ? 0 : timer + seconds;
    return due;
}

// Throws with the path of the node, so that a missing child shows as the soldier wakes and not at
// its first use.
Node &RequireChild(const Node &node, std::string_view name) {
    Node *child = node.FindChild(name);
    if (!child)
        throw std::logic_error(node.Path() + " has no child " + std::string(name));
    return *child;
}

} // namespace

Event<> &Unit::OnAnyUnitDeath() {
    static AppStatic<Event<>> event;
    return *event;
}

void Unit::OnAwake() {
    Node &node = GetNode();
    TargetMovePositionObject = &unitPosOriginal.Instantiate(&node).Require<UnitPosition>();
    _rigidBody = &node.Require<RigidBody>();
    _collider = &node.Require<CircleCollider>();
    startRay = &RequireChild(node, "StartRay");
    endRay = &RequireChild(node, "EndRay");
    selectionRenderer = &RequireChild(node, "SelectionUnit").Require<SpriteRenderer>();
}

void Unit::OnStart() {
    // A surplus soldier of a loaded squad is dead before his first frame.
    if (!_alive)
        return;
    JumpToSlot();
    SetDistanceLineForAttack();
    // Comes after JumpToSlot, so that he stands in his place before other bodies can push him.
    _rigidBody->SetType(RigidBody::Type::Dynamic);
    // A fallen soldier may be on one of the FALLEN layers, which must not be kept as his normal
    // one.
    if (!fallen)
        normLayer = GetNode().GetLayer();
}

void Unit::OnDisable() { StopRanningSound(); }

void Unit::SetFraction(UnitFraction fraction) {
    // Must come before SetSelected, which reads the layer to tell an ally.
    GetNode().SetLayer(LayerOf(fraction));
    if (fraction == UnitFraction::ALLY) {
        rHitLayerEnemyStaying = Layers::ENEMY;
        rHitLayerEnemyAll = {Layers::ENEMY, Layers::FALLEN_ENEMY};
        SetSelected(true);
    } else if (fraction == UnitFraction::ENEMY) {
        rHitLayerEnemyStaying = Layers::ALLY;
        rHitLayerEnemyAll = {Layers::ALLY, Layers::FALLEN_ALLY};
    }
}

void Unit::Init() {
    if (squad) {
        // The present state is applied by hand, since the events below tell only of later changes.
        SetEquipment();
        OnFormationChanged();
        OnReformSquad(squad->CurrentFormation());
        normLayer = GetNode().GetLayer();
        if (normLayer != Layers::ENEMY)
            SetSelected(true);

        // Each event added here must also be in StopListeningToSquad.
        squad->OnFormationChanged.Add(this, &Unit::OnFormationChanged);
        squad->OnDropStackFromInventory.Add(this, &Unit::OnDropStack);
        squad->OnReformSquad.Add(this, &Unit::OnReformSquad);
        squad->OnInitiateUnitPositions.Add(this, &Unit::JumpToSlot);
        squad->OnBeginCharge.Add(this, &Unit::Squad_OnBeginCharge);
        squad->OnEndCharge.Add(this, &Unit::Squad_OnEndCharge);
        squad->OnDrawUnitHpChanged.Add(this, &Unit::OnDrawUnitHpChanged);
        squad->OnUnitStatsChanged.Add(this, &Unit::Squad_OnUnitStatsChanged);
        squad->OnCallApplyModifierToAllUnit.Add(this, &Unit::OnCallApplyModifierToAll);
        squad->OnCallRejectModifierToAllUnit.Add(this, &Unit::OnCallRejectModifierToAll);
        squad->OnCallApplyTerrainModifierToAllUnit.Add(this,
                                                       &Unit::OnCallApplyTerrainModifierToAll);
        squad->OnCallRejectTerrainModifierToAllUnit.Add(this,
                                                        &Unit::OnCallRejectTerrainModifierToAll);
    }
    // Raised for a soldier without a squad too.
    AfterInitiate.Raise();
}

// Call it while `squad` is still set, as it is used without a check. An event left out here would
// go on calling a soldier who has left.
void Unit::StopListeningToSquad() {
    const auto leave = [this](auto &...events) { (events.Remove(this), ...); };
    Squad &own = *squad;
    leave(own.OnFormationChanged, own.OnDropStackFromInventory, own.OnReformSquad,
          own.OnInitiateUnitPositions, own.OnBeginCharge, own.OnEndCharge, own.OnDrawUnitHpChanged,
          own.OnUnitStatsChanged, own.OnCallApplyModifierToAllUnit,
          own.OnCallRejectModifierToAllUnit, own.OnCallApplyTerrainModifierToAllUnit,
          own.OnCallRejectTerrainModifierToAllUnit);
}

void Unit::OnFrame() {
    const float seconds = Time::Delta();
    // The dead only wait for LateDeath; none of the steps further down may run for them.
    if (!_alive) {
        if (IsDue(timerForLateDeath, timeForDeath, seconds))
            LateDeath();
        return;
    }

    if (squad && IsDue(timerForCheckEquipment, EQUIPMENT_CHECK_PERIOD, seconds))
        CheckEquipment();
    if (olreadyNotPushingAlly)
        ReleaseFromAllies(seconds);

    // While this delay lasts, attack, search and joining all wait, and their timers stand still.
    if (delayToFindTargetAndAttack > 0) {
        delayToFindTargetAndAttack -= seconds;
    } else {
        // A soldier who is stunned or pushes an ally neither attacks nor searches, and both timers
        // pause. The check for joining a squad goes on.
        if (!stanned && !pushingAlly) {
            // A `hit` that is still set is taken back in the first of these frames in which no
            // attack is due, which makes it a short signal.
            if (IsDue(timerForAttack, currentAttackDeltaTime, seconds))
                AttackTarget();
            else if (hit)
                SetHit(false);
            if (IsDue(timerForFindTarget, findTargetDeltaTime, seconds))
                FindTarget();
        }
        if (IsDue(timerForUnion, unionCheckDeltatime, seconds))
            CheckToUnion();
    }

    // The sweeps go on during a delay or a stun, so that the lists do not keep those who have
    // moved away.
    if (IsDue(_timerForListCheck, LIST_CHECK_PERIOD, seconds)) {
        ForgetDistantAttackers();
        ForgetDistantAllies();
    }
    if (stanned)
        Recover(seconds);
}

void Unit::SetHealth(float health) {
    // Old health less new, so a gain is negative: going from 100 to 70 takes 30 from the squad's
    // total, and from 70 to 80 adds 10. The total is set before Death runs.
    const float lost = std::exchange(stats.health, health) - health;
    if (squad) {
        OnHealthChanged(squad->DrawUnitHp());
        squad->SetSquadHealth(squad->SquadHealth() - lost);
    }
    if (health <= 0)
        Death(false);
}

// Only for a soldier in a squad, whose total must rise by the same amount to match its men.
void Unit::Heal(float amount) {
    if (amount <= 0)
        return;
    stats.health += amount;
    squad->SetSquadHealth(squad->SquadHealth() + amount);
}

Color Unit::GetColorByHealth() const {
    if (!squad)
        return Colors::WHITE;
    // Shifts both blends, so that a wound shows sooner.
    constexpr float ALARM = 0.3F;
    const float share = stats.health / squad->unitStats.health;
    // A share of 0.9 gives 0.5, midway from yellow to green, and full health gives 0.7, not yet
    // pure green. A share of 0.25 gives 0.2, close to red.
    return share >= 0.5F ? Lerp(Colors::YELLOW, Colors::GREEN, 2 * share - 1 - ALARM)
                         : Lerp(Colors::RED, Colors::YELLOW, 2 * share - ALARM);
}

void Unit::SetSelected(bool value) {
    const bool ally = GetNode().GetLayer() == Layers::ALLY;
    // An ally stays selected even when told otherwise, and CheckToUnion relies on that. His marker
    // is kept hidden here.
    selected = value || ally;
    selectionRenderer->GetNode().SetActive(value && !ally);
}

void Unit::SetSelectionColor(Color color) { selectionRenderer->SetColor(color); }

void Unit::OnHealthChanged(bool drawHp) {
    SetSelectionColor(drawHp ? GetColorByHealth() : Colors::WHITE);
}

void Unit::OnDrawUnitHpChanged(bool drawHp) {
    // Shows the marker for an ally too, although SetSelected hides it, because here it carries the
    // colour of his health.
    selectionRenderer->GetNode().SetActive(drawHp);
    OnHealthChanged(drawHp);
}

void Unit::SetRunning(bool value) {
    // A repeated value stops here. On a change `running` already holds the new value when the
    // sound and the listeners are called, at a stop as well as at a start.
    if (std::exchange(running, value) == value)
        return;
    PlayRanningSound();
    OnRunValueChanged.Raise(value);
}

void Unit::SetCharging(bool value) {
    if (std::exchange(charging, value) != value)
        OnChargingValueChanged.Raise(value);
}

void Unit::SetAttaking(bool value) {
    // Only a change moves the count, so a soldier is counted at most once. A change needs a squad.
    if (std::exchange(attaking, value) != value)
        squad->SetAttakingUnitsCount(squad->AttakingUnitsCount() + (value ? 1 : -1));
}

void Unit::SetHit(bool value) {
    hit = value;
    // Raised even when the value stays the same, unlike the events for running and charging.
    OnHitChanged.Raise(value);
}

bool Unit::CheckPositionInRange(Vec2 position) const {
    // Comparing squares spares a square root. A soldier exactly at the limit is in range.
    return DistanceSquared(Position(), position) <= movingRange * movingRange;
}

bool Unit::CheckRotationInRange(float rotation) const {
    return std::abs(WrapAngle(rotation) - GetNode().Rotation()) <= rotationRange;
}

// Changes no stats itself, and nor do the three methods after it: they hand the modifier to the
// listeners of their event.
void Unit::AddStatsModifyer(const UnitStatsModifier &modifier) { OnModifierAdd.Raise(modifier); }

void Unit::RemoveStatsModifyer(const UnitStatsModifier &modifier) {
    OnModifierRemove.Raise(modifier);
}

void Unit::AddTerrainStatsModifyer(const SOTerrainStatsModifier *modifier) {
    OnTerrainModifierAdd.Raise(modifier);
}

void Unit::RemoveTerrainStatsModifyer(const SOTerrainStatsModifier *modifier) {
    OnTerrainModifierRemove.Raise(modifier);
}

void Unit::JumpToSlot() {
    if (!squad)
        return;
    GetNode().SetPosition(TargetMovePositionObject->GetNode().Position());
    // The place is his own slot's, but the rotation is that of the squad's positions as a whole.
    GetNode().SetRotation(squad->PositionsTransform().Rotation());
}

void Unit::CheckToUnion() {
    Squad *player = Squad::playerSquadInstance;
    if (!selected || squad || !player)
        return;
    // A full squad takes nobody. The distance is worked out last, only when there is room and the
    // squad stands in ranks out of a fight.
    const bool hasRoom = player->UnitCount() < player->fullSquadUnitCount;
    const bool atEase =
        player->CurrentFormation() == FormationStats::Formations::RANKS && !player->InFight();
    if (hasRoom && atEase &&
        Distance(Position(), player->CenterSquad()) <= player->distanceToUnionWithSquad)
        player->AddUnit(*this);
}

// False for a soldier without a squad, whichever formation is asked for.
bool Unit::InFormation(FormationStats::Formations formation) const {
    return squad && squad->CurrentFormation() == formation;
}

} // namespace lochos
