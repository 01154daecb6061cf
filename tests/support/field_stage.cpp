/*
 * Sets up ground with a walk grid on top of the game stage and places squads on it, with positions
 * counted from the middle of the field.
 */
#include "support/field_stage.h"

#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"
#include "level/ground/ground.h"

namespace lochos::test {

FieldStage::FieldStage(DisplayMode display) : GameStage(display) {
    auto &ground = Node::Create("Ground").Add<Ground>();
    ground.directFindPathLayers = Layers::OBSTACLES;
    ground.SetGrid(WalkGrid(40, 40));
}

void FieldStage::SetLevel(int level) { GameManager::Instance()->CurrentLevel().wholeLevel = level; }

Squad &FieldStage::Muster(SquadSetup setup) {
    // An offset of (3, -4) becomes (103, 96).
    setup.position += MIDDLE;
    Squad &squad = SpawnSquad(setup);
    Frames(2);
    return squad;
}

void FieldStage::Teleport(Squad &squad, Vec2 position) {
    // The old path goes first, or the squad would go on marching along it from the new place.
    squad.SetPath(std::nullopt);
    squad.PositionsTransform().SetPosition(MIDDLE + position);
    squad.ResetUnitPositions();
    Frames(2);
}

} // namespace lochos::test
