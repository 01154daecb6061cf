/*
 * Hurts, stops or kills soldiers by contact or by nearness. Stakes hit at the first touch, and
 * again during contact while their routine holds `canDamage` true. Stakes and BreakOnCollision
 * both listen to OnBreak of the Durabilityable beside them, and then clear the colliders from the
 * node and go. KillAllUnitsInRangeOnAwake acts once, on waking or at the start, and takes its
 * whole node with it.
 */
#include "battle/terrain/obstacles.h"

#include "battle/terrain/durabilityable.h"
#include "battle/unit/unit.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <stdexcept>

namespace lochos {

namespace {

/// The least speed at which pressing against stakes hurts.
constexpr float HURTFUL_SPEED = 20;

// A disabled contact gives null, just as a body without a Unit does, so Stakes hurt only a soldier
// whom they really hold up.
Unit *SoldierStoppedIn(const Contact &contact) {
    return contact.enabled ? contact.other.GetNode().Get<Unit>() : nullptr;
}

void ClearTheWay(const Node &obstacle) {
    obstacle.ForEach<Collider>([](Collider &collider) { collider.Destroy(); });
    obstacle.ForEach<OneWayEffector>([](OneWayEffector &effector) { effector.Destroy(); });
}

} // namespace

void Stakes::OnAwake() {
    if (damagingTickRate < damagingDuration)
        throw std::logic_error("damagingTickRate должно быть больше или равно damagingDuration");
    durabilityble = GetNode().Get<Durabilityable>();
    if (durabilityble)
        durabilityble->OnBreak.Add(this, &Stakes::Durabilityble_OnBreak);
}

void Stakes::OnStart() { StartRoutine(SwitchDamaging()); }

// With the defaults, `canDamage` is true for 0.2 seconds and false for 1.3. The check in OnAwake
// keeps the second wait from being negative.
Routine Stakes::SwitchDamaging() {
    for (;;) {
        canDamage = true;
        co_await WaitSeconds(damagingDuration);
        canDamage = false;
        co_await WaitSeconds(damagingTickRate - damagingDuration);
    }
}

void Stakes::OnContactBegin(const Contact &contact) {
    if (Unit *unit = SoldierStoppedIn(contact))
        HitUnit(*unit);
}

void Stakes::OnContactStay(const Contact &contact) {
    Unit *unit = canDamage ? SoldierStoppedIn(contact) : nullptr;
    // Nothing limits a window to one hit: each call within it that passes these checks hits again.
    if (unit && !unit->Stanned() && unit->CurrentSpeed() >= HURTFUL_SPEED)
        HitUnit(*unit);
}

void Stakes::HitUnit(Unit &unit) {
    unit.TakeHit(damage, false, owner);
    // This must stay the last step. A blow that breaks the thing raises OnBreak, which destroys
    // these Stakes at once, so no member may be used after it.
    if (durabilityble)
        durabilityble->TakeDamage(damage.baseDamage);
}

void Stakes::Durabilityble_OnBreak() {
    ClearTheWay(GetNode());
    DestroyImmediate();
}

void BreakOnCollision::OnAwake() {
    durabilityable = &GetNode().Require<Durabilityable>();
    // A break by blows leads to Break as well. Its own call of BreakDown then does nothing, as the
    // thing is no longer alive.
    durabilityable->OnBreak.Add(this, &BreakOnCollision::Break);
}

void BreakOnCollision::OnContactBegin(const Contact &contact) {
    if (contact.other.GetNode().Get<Unit>())
        Break();
}

void BreakOnCollision::Break() {
    DestroyImmediate();
    durabilityable->BreakDown();
    ClearTheWay(GetNode());
}

void KillAllUnitsInRangeOnAwake::KillAll() const {
    std::vector<Collider *> found;
    Physics::OverlapCircleAll(GetNode().Position(), range, LayerMask::All(), found);
    // The damage is sized to the health that each soldier has at that moment, and no squad is
    // credited with it.
    for (const Collider *collider : found)
        if (Unit *unit = collider->GetNode().Get<Unit>())
            unit->TakeHit(Damage(0, unit->Health()), false, nullptr);
}

void KillAllUnitsInRangeOnAwake::OnAwake() {
    if (onStart)
        return;
    KillAll();
    // The node goes at once, so that OnStart does not kill a second time.
    GetNode().DestroyImmediate();
}

void KillAllUnitsInRangeOnAwake::OnStart() {
    KillAll();
    GetNode().Destroy();
}

} // namespace lochos
