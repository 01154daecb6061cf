/*
 * Boots the whole game as a tester, enters the testing level from the main menu and checks that
 * its terrain pieces are there. The player's squad then hunts down the nearest other squad, and
 * the test looks at what the fight leaves behind.
 */
#include "battle/orders/squad_controller.h"
#include "battle/terrain/droping_items_manager.h"
#include "battle/terrain/obstacles.h"
#include "battle/terrain/terrain_height.h"
#include "battle/terrain/terrain_stats_modifier.h"
#include "data/progress/player_progress.h"
#include "level/flow/game_manager.h"
#include "support/battle_stage.h"
#include "support/whole_game.h"

#include <gtest/gtest.h>

namespace lochos::test {
namespace {

TEST(TestingLevel, ATesterFindsOneOfEverythingAndAFightThatEarnsNothing) {
    WholeGame game;
    ServicesConfig &config = Services::Get().config;
    // Done before the boot, so the fresh profile's email is already on the list when the main menu
    // comes up.
    config.testerEmails.push_back(config.newProfileEmail);
    game.BootToMainMenu();
    game.ui.Click("TestingLevel");
    game.WaitForScene(SceneIndex::TESTING_LEVEL);

    const Scene &scene = Scene::Get();
    EXPECT_TRUE(scene.FindComponent<Stakes>() && scene.FindComponent<BreakOnCollision>() &&
                scene.FindComponent<TerrainHeight>() &&
                scene.FindComponent<TerrainStatsModifier>());

    Squad &player = *Squad::playerSquadInstance;
    // The player's squad is in the list too; a distance of 1e9 keeps it from being its own
    // nearest.
    const Ref guards = std::ranges::min(scene.FindComponents<Squad>(), {}, [&](const Squad *squad) {
        return squad == &player ? 1e9F : Distance(squad->CenterSquad(), player.CenterSquad());
    });
    // The order is renewed each second; the loop ends once the Ref turns empty, or after 120
    // seconds.
    for (int second = 0; guards && second < 120; ++second) {
        Mark(*guards);
        player.Controller()->MoveToPoint(guards->CenterSquad());
        game.Seconds(1);
    }
    EXPECT_FALSE(guards);
    EXPECT_GT(DropingItemsManager::DroppedItemsContainer().ChildCount(), 0);
    EXPECT_EQ(GameManager::Instance()->Progress().Score().tempExpirience.Value(), 0);
}

} // namespace
} // namespace lochos::test
