/*
 * Answers yes-or-no questions about the player's squad and about nodes of the scene, for triggers
 * to ask. Those about the player's squad say no while there is none. Most read the current state
 * afresh, but two remember something between questions: the bodies that have entered an area, and
 * the last head count.
 */
#include "level/tutorial/trigger_constraints.h"

#include "battle/squad/squad.h"
#include "battle/squad/squad_trigger_initiator.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace lochos {
namespace {

/// A worn slot holds a real piece of that type, not the one that stands for none.
bool Holds(const std::shared_ptr<EquipmentStack> &stack, EquipmentStats::TypeOfEquipment type) {
    return stack && !stack->equipmentStats.empty && stack->equipmentStats.type == type;
}

bool PlayerIn(FormationStats::Formations formation) {
    const Squad *squad = Squad::playerSquadInstance;
    return squad && squad->CurrentFormation() == formation;
}

} // namespace

bool TriggerConstraintDestroyObject::IsTrue() {
    if (!all)
        return !monitoringObject;
    // A single survivor makes this false, and an empty list makes it true.
    return std::ranges::none_of(allOfThisMonitoring, [](const Ref<Node> &node) { return !!node; });
}

void TriggerConstraintGOInside::OnAwake() {
    if (Collider *collider = GetNode().Get<Collider>())
        collider->SetTrigger(true);
}

bool TriggerConstraintGOInside::IsTrue() {
    const auto entered = [this](const Ref<SquadTriggerInitiator> &body) {
        return std::ranges::find(inside, body) != inside.end();
    };
    // With nothing in `toCheck`, asking for all gives true and asking for any gives false.
    return all ? std::ranges::all_of(toCheck, entered) : std::ranges::any_of(toCheck, entered);
}

void TriggerConstraintGOInside::OnTriggerEnter(Collider &other) {
    // Bodies are recorded whether or not they are in `toCheck`. One that walks in twice is listed
    // twice, which does not change the answer.
    if (SquadTriggerInitiator *body = other.GetNode().Get<SquadTriggerInitiator>())
        inside.emplace_back(body);
}

bool TriggerConstraintPlayeFormationPhalanx::IsTrue() {
    return PlayerIn(FormationStats::Formations::PHALANX);
}

bool TriggerConstraintPlayeFormationShields::IsTrue() {
    return PlayerIn(FormationStats::Formations::RISEDSHIELDS);
}

bool TriggerConstraintPlayerTakesUnits::IsTrue() {
    const Squad *squad = Squad::playerSquadInstance;
    if (!squad)
        return false;
    // Growth is measured from the last question, not from the largest size seen. Asked at 5, 4 and
    // then 5 men, it stores 5, stores 4, and then holds because 5 is more than 4. The count is not
    // updated on success, so it goes on holding until the squad shrinks back to 4. A stored 0
    // counts as no count yet.
    if (unitCnt > 0 && squad->UnitCount() > unitCnt)
        return true;
    unitCnt = squad->UnitCount();
    return false;
}

bool TriggerConstraintPlayerVeryHeavyWeight::IsTrue() {
    // The enumerator's own number serves as the mass limit, and a mass exactly at the limit does
    // not count.
    const Squad *squad = Squad::playerSquadInstance;
    return squad && squad->GetUnitStats().equipmentMass >
                        static_cast<float>(UnitStats::EquipmentWeight::HEAVY);
}

bool TriggerConstraintShieldInPlayerInventory::IsTrue() {
    const Squad *squad = Squad::playerSquadInstance;
    return squad && Holds(squad->GetInventory().Shield(), EquipmentStats::TypeOfEquipment::SHIELD);
}

bool TriggerConstraintSpearInPlayerInventory::IsTrue() {
    const Squad *squad = Squad::playerSquadInstance;
    if (!squad)
        return false;
    const auto &weapon = squad->GetInventory().Weapon();
    return weapon && weapon->equipmentStats.type == EquipmentStats::TypeOfEquipment::WEAPON &&
           weapon->equipmentStats.canReformToFhalanx &&
           weapon->equipmentStats.canReformToPhalanxInFight;
}

} // namespace lochos
