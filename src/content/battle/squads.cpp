/*
 * Builds the squad templates and places clones of them. The player's and the enemy's squads both
 * begin with BuildSquad, which makes the Squad and its two child nodes, and then add what sets the
 * sides apart. PlaceSquad relies on a child name given there.
 */
#include "content/battle/squads.h"

#include "battle/ai/ai_squad_controller.h"
#include "battle/squad/squad.h"
#include "battle/squad/squad_trigger_initiator.h"
#include "content/battle/battle_content.h"
#include "content/battle/battle_tuning.h"
#include "content/hud/squad_panel.h"
#include "content/level/level_markers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/resources.h"

namespace lochos {

namespace {

constexpr float TRIGGER_RADIUS = 1;

void BuildSquad(Node &node) {
    const BattleTuning &tuning = BattleTuning::Get();
    node.AddChild("Units");
    node.AddChild("UnitPositions");

    auto &squad = node.Add<Squad>();
    static_cast<SquadTuning &>(squad) = tuning.squad;
    // Looked up each time a squad is built, so the soldier's template must be registered by then.
    squad.unitOriginal = Resources::Get().LoadTemplate(BattleTemplates::UNIT);
    squad.inventory.helmet = tuning.kit.helmet;
    squad.inventory.body = tuning.kit.body;
    squad.inventory.shield = tuning.kit.shield;
    squad.inventory.weapon = tuning.kit.weapon;
}

void BuildPlayerSquad(Node &node) {
    BuildSquad(node);
    node.SetTag("Player");

    Node &trigger = node.AddChild("SquadTrigger");
    trigger.Add<RigidBody>();
    trigger.Add<CircleCollider>(TRIGGER_RADIUS).SetTrigger(true);
    trigger.Add<SquadTriggerInitiator>();

    AddDirectionArrow(node);
    AddPlayerMarkers(node);
    AddSquadPanel(node);
}

void BuildEnemySquad(Node &node) {
    BuildSquad(node);
    // Require finds the Squad that BuildSquad has just added. The player's squad keeps the default
    // fraction.
    node.Require<Squad>().fraction = UnitFraction::ENEMY;
    node.Add<AiSquadController>();
    AddSquadPanel(node);
    AddDirectionArrow(node);
}

} // namespace

void RegisterSquads() {
    Resources &resources = Resources::Get();
    resources.RegisterTemplate(BattleTemplates::SQUAD, BuildSquad);
    resources.RegisterTemplate(BattleTemplates::PLAYER_SQUAD, BuildPlayerSquad);
    resources.RegisterTemplate(BattleTemplates::ENEMY_SQUAD, BuildEnemySquad);
}

Node &PlaceSquad(std::string_view path, Node *parent, Vec2 position, float heading) {
    return Resources::Get().LoadTemplate(path).Instantiate(parent, [=](Node &node) {
        // `path` must name a template with a child "UnitPositions", as those made by BuildSquad
        // have. Only this anchor is moved; the squad's root is left alone.
        Node &anchor = *node.FindChild("UnitPositions");
        anchor.SetPosition(position);
        anchor.SetRotation(heading);
    });
}

} // namespace lochos
