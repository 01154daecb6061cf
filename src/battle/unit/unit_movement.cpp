/*
 * Moves a soldier on every fixed step and settles what follows when he touches someone. The step
 * chooses movement for ranks or phalanx, which turns him and pushes his body at the speed reached
 * so far, and then updates that speed for the next step. Contacts lead to two things: leaning on
 * an ally, which halts him until ReleaseFromAllies has counted off a delay, and charge hits on
 * obstacles and foes. The squad begins and ends a charge, but a strong foe or a phalanx can break
 * it for one man earlier.
 */
#include "battle/unit/unit.h"

#include "battle/items/equipment.h"
#include "battle/squad/squad.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>

namespace lochos {

namespace {

using enum FormationStats::Formations;

/// Of a charging soldier who has no squad.
constexpr float LONE_DEFLECTION = 0.5F;

float AngleBetween(float a, float b) { return std::abs(DeltaAngle(a, b)); }

} // namespace

void Unit::OnFixedStep() {
    if (!_alive)
        return;
    if (squad && !stanned && !pushingAlly) {
        if (squad->CurrentFormation() == PHALANX)
            MovingInPhalanx();
        else
            MovingInRanks();
    }

    // Runs after the movement, so a man setting off gets a push of zero on his first step. At
    // acceleration 2 and a step of 0.02 he gains 0.04 a step; a last gain that overshoots
    // stats.speed is cut back on the next step.
    if (!running || pushingAlly || stanned)
        currentSpeed = 0;
    else if (currentSpeed < stats.speed)
        currentSpeed += stats.acceleration * Time::FixedStep();
    else
        currentSpeed = stats.speed;
}

void Unit::MovingInRanks() {
    if (charging) {
        // Set directly, not through LookTo, so that a charging man holds the heading taken at the
        // start and nothing below can divert him.
        GetNode().SetRotation(chargeRotation);
        GoTo(DirectionOf(chargeRotation) * currentSpeed);
        SetRunning(true);
        return;
    }
    if (target) {
        MovingToTarget(*target);
        return;
    }
    // FindTarget chose this foe earlier. He may have died, lost his mark or moved off since, so he
    // is tested again on each step.
    if (_foeAtHand && IsAtHand(*_foeAtHand)) {
        MovingToTarget(*_foeAtHand);
        return;
    }

    // With a movingRange of 1, an offset of (0.6, 0.7) gives 0.85 and counts as standing on the
    // slot. Farther off he walks the way he faces, so he curves while still turning.
    const Vec2 toSlot = TargetMovePositionObject->GetNode().Position() - Position();
    const bool away = toSlot.LengthSquared() > movingRange * movingRange;
    LookTo(away ? HeadingOf(toSlot) : squad->EndLookRotation());
    if (away)
        GoTo(GetNode().Up() * currentSpeed);
    SetRunning(away);
}

// At speed 3 and a step of 0.02 the push is 0.06, against 3 on the way to a slot.
void Unit::MovingToTarget(const Unit &foe) {
    const Vec2 toTarget = foe.Position() - Position();
    const bool away = toTarget.Length() > stats.attackDistance;
    LookTo(HeadingOf(toTarget));
    // He only edges towards an enemy, which is what keeps a front from collapsing into a heap.
    if (away)
        GoTo(GetNode().Up() * (currentSpeed * Time::FixedStep()));
    SetRunning(away);
}

void Unit::MovingInPhalanx() {
    if (target)
        DriveBack(*target);
    LookTo(squad->EndLookRotation());

    // He is pushed straight at the slot whatever way he faces, so he can step sideways or back
    // with his weapon still to the front.
    const Vec2 toSlot = TargetMovePositionObject->GetNode().Position() - Position();
    const bool away = toSlot.LengthSquared() > movingRange * movingRange;
    if (away)
        GoTo(toSlot.Normalized() * currentSpeed);
    SetRunning(away);
}

void Unit::DriveBack(Unit &enemy) {
    // The enemy's motion is cleared first and his own speed is added to the push, so that he gives
    // ground instead of pressing on.
    enemy._rigidBody->SetVelocity({});
    enemy.GoTo(GetNode().Up() * (enemy.stats.speed + currentSpeed));
    if (enemy.charging) {
        // Lowered before the hit, so that one charge is punished once and not again on the next
        // step.
        enemy.SetCharging(false);
        enemy.TakeHit(stats.damage, false, squad);
    }
}

// By mass, so that the same push moves the light and the heavy alike.
void Unit::GoTo(Vec2 push) { _rigidBody->AddForce(push * _rigidBody->Mass()); }

// Turns by a limited amount each step: at 180 degrees a second and a step of 0.02, by 3.6 degrees
// at most.
void Unit::LookTo(float rotation) {
    const float heading = GetNode().Rotation();
    if (heading != rotation)
        GetNode().SetRotation(
            RotateTowards(heading, rotation, stats.rotationSpeed * Time::FixedStep()));
}

void Unit::OnContactBegin(const Contact &contact) {
    if (!_alive)
        return;
    const Node &other = contact.other.GetNode();
    OnPushStart(other);
    if (charging)
        OnChargeHit(other);
}

void Unit::OnPushStart(const Node &other) {
    // Two men on the very same point have no bearing to each other, so they are passed over.
    if (target || !InFormation(RANKS) || !squad->InFight() ||
        other.GetLayer() != GetNode().GetLayer() || other.Position() == Position())
        return;

    // With an exception of 40, an ally turned 160 degrees or more from his heading is face to face
    // with him and does not stop him.
    const float heading = GetNode().Rotation();
    if (AngleBetween(heading, other.Rotation()) >= 180 - frontPushingAngleException / 2)
        return;
    // With a pushingAngle of 40, the ally has to be less than 20 degrees off his heading, and on
    // the same side of 180 as it.
    const float bearing = Bearing(Position(), other.Position());
    if (AngleBetween(heading, bearing) >= pushingAngle / 2 || (bearing < 180) != (heading < 180))
        return;

    pushingAlly = true;
    _rigidBody->SetVelocity({});
    pushedUnit.emplace_back(other.Get<Unit>());
}

void Unit::OnContactEnd(const Contact &contact) {
    if (pushedUnit.empty() || !InFormation(RANKS))
        return;
    const Node &other = contact.other.GetNode();
    if (other.GetLayer() != GetNode().GetLayer())
        return;
    // He also touches allies he never leaned on, and the end of such a contact changes nothing.
    const auto ally = std::ranges::find(pushedUnit, other.Get<Unit>(), &Ref<Unit>::Get);
    if (ally == pushedUnit.end())
        return;
    pushedUnit.erase(ally);
    if (pushedUnit.empty())
        olreadyNotPushingAlly = true;
}

void Unit::ReleaseFromAllies(float seconds) {
    if (!pushedUnit.empty()) {
        // Still leaning on someone, so the wait does not run. Once the list is empty, a delay of
        // 0.2 with calls of 0.1 seconds takes two calls to fill, and the third sets him free.
        olreadyNotPushingAlly = false;
    } else if (timerPushingAlly < delayAfterPushingAlly) {
        timerPushingAlly += seconds;
    } else {
        pushingAlly = false;
        olreadyNotPushingAlly = false;
        timerPushingAlly = 0;
    }
}

// An ally may slip away without a contact that ends, by falling for one.
void Unit::ForgetDistantAllies() {
    if (pushedUnit.empty())
        return;
    std::erase_if(pushedUnit, [this](const Unit *ally) {
        return !ally || DistanceSquared(Position(), ally->Position()) > 1;
    });
    olreadyNotPushingAlly = true;
}

void Unit::Squad_OnBeginCharge(const UnitStatsModifier &modifyer) {
    SetCharging(true);
    chargeRotation = squad->Rotation();
    // Has to come before the impact is read, so that the charge's own bonus counts in it.
    AddStatsModifyer(modifyer);
    currentChargeImpact = stats.chargeImpact;
}

void Unit::Squad_OnEndCharge(const UnitStatsModifier &modifyer) {
    SetCharging(false);
    RemoveStatsModifyer(modifyer);
}

void Unit::OnChargeHit(const Node &other) {
    // Capped at 1, and 0 for a man whose speed is 0, which also avoids the division. At speed 2 of
    // 4 with an added damage of 0.5, momentum is 0.5 * 1.5 = 0.75.
    const float pace = stats.speed > 0 ? std::min(currentSpeed / stats.speed, 1.0F) : 0;
    const float momentum = pace * (1 + stats.unitChargeAddDamage);

    if (Layers::OBSTACLES.Contains(other.GetLayer())) {
        FallDown();
        TakeDamage(momentum * weapon.equipment->stats.Damag().baseDamage, squad);
        return;
    }
    Unit *struck = other.Get<Unit>();
    if (struck && other.GetLayer() != GetNode().GetLayer() &&
        AngleBetween(GetNode().Rotation(), Bearing(Position(), other.Position())) <
            chargePpushingAngle / 2)
        ChargeInto(*struck, momentum);
}

void Unit::ChargeInto(Unit &other, float momentum) {
    const bool outside = !other.InFrontSector(Position());
    Log::Info(outside ? "True" : "False");

    // currentChargeImpact is spent over the whole charge. Starting at 5 against foes who each
    // deflect 2, it falls to 3, then 1, then -1, so the third stops him and takes no harm.
    const float deflection = other.Deflection(outside);
    const bool outmatched = other.charging && other.stats.chargeImpact >= stats.chargeImpact;
    currentChargeImpact -= deflection;
    if (outmatched || stats.chargeImpact < deflection || currentChargeImpact < 0) {
        SetCharging(false);
        return;
    }

    // Momentum 0.75 with base 10 and armour damage 4 makes 10.5. Against armour 8 that leaves 2.5,
    // so the armour damage of 4 is dealt as the least.
    const Damage &blow = stats.damage;
    const float damage = std::abs(momentum * (blow.baseDamage + blow.armourDamage));
    other.FallDown();
    other.GoTo(GetNode().Up() * (stats.chargeImpact * currentSpeed / Time::FixedStep() / 2));
    other.TakeDamage(std::max(damage - other.stats.armour, blow.armourDamage), squad);
}

float Unit::Deflection(bool outsideFrontSector) const {
    if (charging)
        return squad ? squad->GetUnitStats().chargeDeflect : LONE_DEFLECTION;

    // Say the stat is 6, the shield's part 3 and the weapon's 1: struck from the front he deflects
    // 6, from elsewhere 2, or 5 with shields raised.
    float deflection = stats.chargeDeflect;
    if (outsideFrontSector) {
        // A raised shield is not in the stat to begin with.
        if (shield.equipment && !InFormation(RISEDSHIELDS))
            deflection -= shield.equipment->stats.chargeDeflect;
        if (weapon.equipment)
            deflection -= weapon.equipment->stats.chargeDeflect;
    }
    return deflection;
}

} // namespace lochos
