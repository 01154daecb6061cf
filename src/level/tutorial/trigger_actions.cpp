/*
 * Small components that answer one happening each by switching nodes, starting a volley or leaving
 * for the menu. Those with an area turn their collider into a trigger on awake and react only to
 * bodies that belong to a squad. Those that hide a hint subscribe on start to the inventory of the
 * player's squad, so that squad must exist by then or they stay deaf.
 */
#include "level/tutorial/trigger_actions.h"

#include "battle/skills/arrows_valley.h"
#include "battle/skills/executable_stacks.h"
#include "battle/squad/squad.h"
#include "battle/squad/squad_trigger_initiator.h"
#include "engine/physics/collider.h"
#include "level/flow/game_manager.h"

namespace lochos {
namespace {

/// The squad of a body that walked in, or null.
Squad *SquadOf(const Collider &other) {
    // Any squad will do here, the player's or another; callers that care must test that
    // themselves.
    const SquadTriggerInitiator *body = other.GetNode().Get<SquadTriggerInitiator>();
    return body ? body->GetSquad() : nullptr;
}

void MakeTrigger(const Node &node) {
    if (Collider *collider = node.Get<Collider>())
        collider->SetTrigger(true);
}

} // namespace

void GOActivator::SetActive(bool value) {
    for (const Ref<Node> &node : toControl)
        if (node)
            node->SetActive(value);
}

void ActivateOnTriggerEnter::OnAwake() {
    MakeTrigger(GetNode());
    // The children are gathered once, so a child added after this is not switched on. A list given
    // beforehand is left as it is.
    if (toActivate.empty())
        for (Node *child : GetNode().Children())
            toActivate.emplace_back(child);
}

void ActivateOnTriggerEnter::OnTriggerEnter(Collider &other) {
    if (!SquadOf(other))
        return;
    for (const Ref<Node> &node : toActivate)
        if (node)
            node->SetActive(true);
}

void SpawnOnTriggerStay::OnAwake() { MakeTrigger(GetNode()); }

void SpawnOnTriggerStay::OnTriggerStay(Collider &other) {
    // This is called again while a body stays inside, so the reference to the live volley is what
    // holds back a second one. It no longer holds once that volley is destroyed, which arms the
    // trap again.
    if (instance || !original || !SquadOf(other))
        return;
    auto &volley = original.Instantiate({}, GetNode().Rotation()).Require<ArrowsValley>();
    instance = &volley;
    // The aim is the body's position at this moment, and Init has to hand it over before the
    // volley starts.
    volley.Init(other.GetNode().Position(), damage, RADIUS, ARROWS, nullptr, WARNING_SECONDS);
    volley.StartValley();
}

void TriggerGoToMainMenu::OnFrame() {
    // Without a manager the component stays enabled and tries again on the next frame.
    if (GameManager *game = GameManager::Instance()) {
        // One call is enough: the scene that goes takes this with it.
        SetEnabled(false);
        game->LoadMainMenu();
    }
}

void DisableOnPlayerInvSkillChanged::OnStart() {
    Squad *squad = Squad::playerSquadInstance;
    if (!squad)
        return;
    // Both slots share one handler, as it does not matter which of them was filled.
    squad->GetInventory().FirstSkill()->OnSkillChanged.Add(
        this, &DisableOnPlayerInvSkillChanged::SkillChanged);
    squad->GetInventory().SecondSkill()->OnSkillChanged.Add(
        this, &DisableOnPlayerInvSkillChanged::SkillChanged);
}

void DisableOnPlayerInvSkillChanged::SkillChanged(Skill *skill) {
    // A null skill leaves the node as it is. Nothing here switches the node on again, so emptying
    // the slot later does not bring the hint back.
    if (skill)
        GetNode().SetActive(false);
}

void DisableOnPlyerInvConsumableChanged::OnStart() {
    Squad *squad = Squad::playerSquadInstance;
    if (!squad)
        return;
    squad->GetInventory().FirstConsumable()->OnConsumableChanged.Add(
        this, &DisableOnPlyerInvConsumableChanged::ConsumableChanged);
    squad->GetInventory().SecondConsumable()->OnConsumableChanged.Add(
        this, &DisableOnPlyerInvConsumableChanged::ConsumableChanged);
}

void DisableOnPlyerInvConsumableChanged::ConsumableChanged(Consumable *consumable) {
    if (consumable)
        GetNode().SetActive(false);
}

void DisableOnPlyerInvShieldChanged::OnStart() {
    // One event serves all kinds of equipment, so the handler has to pick out shields itself.
    if (Squad *squad = Squad::playerSquadInstance)
        squad->GetInventory().OnEquipmentChanged.Add(
            this, &DisableOnPlyerInvShieldChanged::EquipmentChanged);
}

void DisableOnPlyerInvShieldChanged::EquipmentChanged(const EquipmentStack &stack) {
    // A worn slot's count means nothing; an emptied one holds a piece marked empty.
    if (!stack.equipmentStats.empty &&
        stack.equipmentStats.type == EquipmentStats::TypeOfEquipment::SHIELD)
        GetNode().SetActive(false);
}

} // namespace lochos
