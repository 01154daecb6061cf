#pragma once

#include "battle/stats/damage.h"
#include "engine/physics/contacts.h"

namespace lochos {

class Durabilityable;
class Squad;
class Unit;

/// Hurts a soldier who walks into it, and again now and then while he presses on at speed. With a
/// Durabilityable beside it, each hit wears it, and broken it neither hurts nor blocks.
class Stakes final : public Component, public ContactListener, public ContactStayListener {
public:
    Damage damage;
    /// For `damagingDuration` out of every `damagingTickRate` seconds, pressing on hurts.
    float damagingTickRate = 1.5F;
    float damagingDuration = 0.2F;
    /// Credited with the hits.
    Ref<Squad> owner;

    void OnAwake() override;
    void OnStart() override;
    void OnContactBegin(const Contact &contact) override;
    void OnContactStay(const Contact &contact) override;

private:
    Routine SwitchDamaging();
    void HitUnit(Unit &unit);
    void Durabilityble_OnBreak();

    Ref<Durabilityable> durabilityble;
    bool canDamage = false;
};

/// Breaks the Durabilityable beside it at a soldier's touch.
class BreakOnCollision final : public Component, public ContactListener {
public:
    void Break();

    void OnAwake() override;
    void OnContactBegin(const Contact &contact) override;

private:
    Ref<Durabilityable> durabilityable;
};

/// Kills every soldier near its node, and removes the node.
class KillAllUnitsInRangeOnAwake final : public Component {
public:
    float range = 0;
    /// Waits for the first frame.
    bool onStart = false;

    void KillAll() const;

    void OnAwake() override;
    void OnStart() override;
};

} // namespace lochos
