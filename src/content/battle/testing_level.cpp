/*
 * Defines a scene that lays one grassland block on the level's ground and puts the player's squad
 * at that block's start.
 */
#include "content/battle/testing_level.h"

#include "content/battle/battle_content.h"
#include "content/blocks/map_blocks.h"
#include "content/level/level_scene.h"
#include "level/ground/ground.h"

namespace lochos {

namespace {

void BuildTestingLevel(Node &root) {
    const LevelScene level = BuildLevelScene(root);
    const Node &field =
        PlaceBlock(level.ground.GetNode(), GroundType::GRASSLAND, "Proving ground (1)", {0, 0});
    // The block must hold a node named "Start"; its position and rotation become those of the
    // squad's anchor.
    const Node &start = *field.FindDescendant("Start");
    PlaceSquad(BattleTemplates::PLAYER_SQUAD, &root, start.Position(), start.Rotation());
}

} // namespace

SceneDefinition TestingLevelScene() { return {"TestingLevel", BuildTestingLevel}; }

} // namespace lochos
