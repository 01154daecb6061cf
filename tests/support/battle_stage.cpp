/*
 * Puts squads and single soldiers into the running scene from templates and gives them simple
 * orders. The setup is written into a squad's node by a callback during instantiation, and the
 * orders then act on the squad's path, its final heading and the selection of its soldiers.
 */
#include "support/battle_stage.h"

#include "battle/items/equipment.h"
#include "content/battle/battle_content.h"
#include "engine/storage/resources.h"

namespace lochos::test {

Squad &SpawnSquad(const SquadSetup &setup) {
    const auto prepare = [&setup](Node &node) {
        if (setup.player)
            node.SetTag("Player");
        Node &anchor = *node.FindChild("UnitPositions");
        anchor.SetLocalPosition(setup.position);
        anchor.SetLocalRotation(setup.heading);

        auto &squad = node.Require<Squad>();
        squad.fraction = setup.side;
        squad.fullSquadUnitCount = setup.count;
        squad.formation = setup.formation;
        squad.inventory.helmet = &Item::Load<Equipment>(setup.helmet);
        squad.inventory.body = &Item::Load<Equipment>(setup.body);
        squad.inventory.shield = &Item::Load<Equipment>(setup.shield);
        squad.inventory.weapon = &Item::Load<Equipment>(setup.weapon);
        // Runs last, so it can override what was set above.
        if (setup.dress)
            setup.dress(node);
    };
    const Template bare = Resources::Get().LoadTemplate(BattleTemplates::SQUAD);
    return bare.Instantiate(nullptr, prepare).Require<Squad>();
}

Unit &SpawnRecruit(Vec2 position) {
    const Template recruit = Resources::Get().LoadTemplate(BattleTemplates::NEUTRAL_UNIT);
    return recruit.Instantiate(position, 0).Require<Unit>();
}

void MarchTo(Squad &squad, Vec2 point) {
    const Vec2 start = squad.PositionsTransform().Position();
    squad.SetPath(std::vector{start, point});
    squad.SetEndLookRotation(Bearing(start, point));
}

void Mark(const Squad &squad) {
    for (Unit *unit : squad.Units())
        unit->SetSelected(true);
}

void Attack(Squad &squad, const Squad &enemy) {
    Mark(enemy);
    MarchTo(squad, enemy.CenterSquad());
    // MarchTo took the bearing from the squad's anchor. This replaces it with the bearing from the
    // centre of its soldiers, which may stand elsewhere.
    squad.SetEndLookRotation(Bearing(squad.CenterSquad(), enemy.CenterSquad()));
}

} // namespace lochos::test
