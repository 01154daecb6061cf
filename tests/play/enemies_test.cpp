/*
 * Checks enemy squads in played levels: first that they start out of reach, then that a plain
 * assault beats them. Both tests boot to the main menu before entering a level, and search the
 * current scene afresh for enemies, so no list outlives its level.
 */
#include "battle/ai/ai_squad_controller.h"
#include "battle/orders/squad_controller.h"
#include "engine/scene/scene.h"
#include "level/flow/game_manager.h"
#include "support/battle_stage.h"
#include "support/whole_game.h"

#include <gtest/gtest.h>

namespace lochos::test {
namespace {

Squad &Player() { return *Squad::playerSquadInstance; }
std::vector<AiSquadController *> Enemies() {
    return Scene::Get().FindComponents<AiSquadController>();
}

void EnterNextLevel(WholeGame &game) {
    GameManager::Instance()->LoadNextLevel();
    // From the second level on, the scene being left is itself LEVEL, so the loading screen has to
    // be seen first.
    game.WaitForScene(SceneIndex::LOADING_SCREEN);
    game.WaitForScene(SceneIndex::LEVEL);
}

TEST(Enemies, NoneIsWithinReachOfTheStartOfAnyLevel) {
    WholeGame game;
    game.BootToMainMenu();
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EnterNextLevel(game);
        game.Seconds(2);
        EXPECT_GE(Enemies().size(), 2U);
        for (const AiSquadController *enemy : Enemies())
            EXPECT_GT(enemy->DistanceToPlayer(), enemy->distancesOptions.radiusOfAttackArea + 5);
    }
}

TEST(Enemies, ThoseOfTheFirstLevelWakeFightAndLoseToAHeadlongAttack) {
    WholeGame game;
    game.BootToMainMenu();
    EnterNextLevel(game);
    const float health = Player().SquadHealth();

    while (!Enemies().empty()) {
        // The nearest enemy is held by a Ref that turns false once the squad is gone, which ends
        // the inner loop.
        const Ref<Squad> enemy =
            std::ranges::min(Enemies(), {}, &AiSquadController::DistanceToPlayer)
                ->ConstrolledSquad();
        for (int second = 0; enemy; ++second) {
            // Each enemy gets its own 400 game seconds.
            ASSERT_LT(second, 400);
            Mark(*enemy);
            Player().Controller()->MoveToPoint(enemy->CenterSquad());
            game.Seconds(1);
        }
    }
    EXPECT_LT(Player().SquadHealth(), health);
    EXPECT_GT(Player().UnitCount(), 20);
}

} // namespace
} // namespace lochos::test
