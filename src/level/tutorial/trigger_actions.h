#pragma once

#include "battle/stats/damage.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <vector>

// The simple actions of a training level: switching nodes, an arrow trap, the way out, and hints
// that go once the player has equipped what they ask for.

namespace lochos {

class ArrowsValley;
class Consumable;
class EquipmentStack;
class Skill;

/// Switches a list of nodes on or off, for a button or another component to call.
class GOActivator final : public Component {
public:
    std::vector<Ref<Node>> toControl;

    void SetActive(bool value);
    void SetActiveReverce(bool value) { SetActive(!value); }
};

/// Switches nodes on when any squad walks into its area: its children, unless a list is given.
class ActivateOnTriggerEnter final : public Component, public TriggerListener {
public:
    std::vector<Ref<Node>> toActivate;

    void OnAwake() override;
    void OnTriggerEnter(Collider &other) override;
};

/// An arrow trap. A squad standing in its area draws a volley on itself; the next comes only once
/// that one has gone, some six seconds on. A squad that walks through is hit by one alone.
class SpawnOnTriggerStay final : public Component, public TriggerStayListener {
public:
    static constexpr float RADIUS = 9;
    static constexpr int ARROWS = 300;
    static constexpr float WARNING_SECONDS = 2;

    /// Of one arrow: a soldier caught in the open loses a tenth of his life or so.
    Damage damage{.baseDamage = 8, .armourDamage = 2};

    /// Carries an ArrowsValley.
    Template original;
    /// The volley in the air.
    Ref<ArrowsValley> instance;

    void OnAwake() override;
    void OnTriggerStay(Collider &other) override;
};

/// Leaves for the main menu as soon as it is switched on.
class TriggerGoToMainMenu final : public Component {
public:
    void OnFrame() override;
};

/// Hides its node once the player's squad has a skill in either slot.
class DisableOnPlayerInvSkillChanged final : public Component {
public:
    void OnStart() override;

private:
    void SkillChanged(Skill *skill);
};

/// Hides its node once the player's squad has a consumable in either slot.
class DisableOnPlyerInvConsumableChanged final : public Component {
public:
    void OnStart() override;

private:
    void ConsumableChanged(Consumable *consumable);
};

/// Hides its node once the player's squad wears shields.
class DisableOnPlyerInvShieldChanged final : public Component {
public:
    void OnStart() override;

private:
    void EquipmentChanged(const EquipmentStack &stack);
};

} // namespace lochos
