#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

#include <vector>

// The conditions of a training level's triggers. Each answers one question about the player's
// squad or the scene; a trigger counts an event only while all of its conditions hold.

namespace lochos {

class SquadTriggerInitiator;

/// One condition of a GOTriggerEvent.
class ATriggerConstraint : public Component {
public:
    virtual bool IsTrue() = 0;
};

/// A node, or every one of a list, has been destroyed.
class TriggerConstraintDestroyObject final : public ATriggerConstraint {
public:
    /// Counts as destroyed when never set.
    Ref<Node> monitoringObject;
    /// Asks about the whole list instead.
    bool all = false;
    std::vector<Ref<Node>> allOfThisMonitoring;

    bool IsTrue() override;
};

/// The squads' bodies have been inside its node's area. Once in, a body counts for good, even when
/// it walks out again.
class TriggerConstraintGOInside final : public ATriggerConstraint, public TriggerListener {
public:
    std::vector<Ref<SquadTriggerInitiator>> toCheck;
    /// Every one of `toCheck`, or at least one.
    bool all = true;
    /// Every body that has entered.
    std::vector<Ref<SquadTriggerInitiator>> inside;

    bool IsTrue() override;
    void OnAwake() override;
    void OnTriggerEnter(Collider &other) override;
};

/// The player's squad stands in a phalanx.
class TriggerConstraintPlayeFormationPhalanx final : public ATriggerConstraint {
public:
    bool IsTrue() override;
};

/// The player's squad holds its shields up.
class TriggerConstraintPlayeFormationShields final : public ATriggerConstraint {
public:
    bool IsTrue() override;
};

/// The player's squad has grown. The first question only counts the men; it holds once there are
/// more than that count.
class TriggerConstraintPlayerTakesUnits final : public ATriggerConstraint {
public:
    int unitCnt = -1;

    bool IsTrue() override;
};

/// The player's soldiers carry a very heavy load.
class TriggerConstraintPlayerVeryHeavyWeight final : public ATriggerConstraint {
public:
    bool IsTrue() override;
};

/// The player's squad wears shields.
class TriggerConstraintShieldInPlayerInventory final : public ATriggerConstraint {
public:
    bool IsTrue() override;
};

/// The player's squad carries a weapon that can form a phalanx, in a fight too: a spear.
class TriggerConstraintSpearInPlayerInventory final : public ATriggerConstraint {
public:
    bool IsTrue() override;
};

} // namespace lochos
