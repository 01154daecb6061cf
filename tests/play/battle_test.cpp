// Generated levels with their enemies, fought by pointer alone.

#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "level/flow/game_manager.h"
#include "support/commander.h"

#include <gtest/gtest.h>

namespace lochos {
namespace {

using enum FormationStats::Formations;
using test::Commander;
using test::UiDriver;

// Dereferences at once, so it may be called only when the game has been started.
GameManager &Game() { return *GameManager::Instance(); }

struct Plan {
    std::uint64_t seed;
    test::Loadout loadout;
    /// For the second skill. The first is used in ranks.
    FormationStats::Formations formation;
};

class Victory : public testing::TestWithParam<Plan> {};

// The loadout is issued after the boot and before the level is loaded, so the squad enters the
// level already carrying it.
TEST_P(Victory, EveryControlIsUsedOnTheWayToTheExit) {
    const Plan &plan = GetParam();
    test::WholeGame game({}, DisplayMode::Headless, plan.seed);
    game.BootToMainMenu();
    plan.loadout.Issue();
    Game().LoadNextLevel();
    game.WaitForScene(SceneIndex::LEVEL);

    Commander commander(game);
    // Held as a Ref because the squad can be destroyed during the fight.
    const Ref<Squad> enemy = Commander::NearestEnemy();
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(commander.Form(plan.formation));
    ASSERT_TRUE(commander.Use("SecondSkill", {}));
    ASSERT_TRUE(commander.Form(RISEDSHIELDS));
    ASSERT_TRUE(commander.Form(RANKS));

    ASSERT_TRUE(commander.Approach(enemy, 12));
    // Health and aim are read before the first throw. All three buttons then get the same point,
    // even if the enemy moves or falls in between.
    const float unhurt = enemy->SquadHealth();
    const Vec2 target = enemy->CenterSquad();
    for (const char *button : {"FirstConsumable", "SecondConsumable", "FirstSkill"})
        EXPECT_TRUE(commander.Use(button, target)) << button;
    game.Seconds(2);
    // An enemy that is already gone counts as hurt, and testing the Ref first keeps it from being
    // dereferenced then.
    EXPECT_TRUE(!enemy || enemy->SquadHealth() < unhurt);
    for (const char *cell : {"FirstConsumableCell/Count", "SecondConsumableCell/Count"})
        EXPECT_LT(std::stoi(UiDriver::TextOf(cell)), plan.loadout.pilumCount) << cell;

    ASSERT_TRUE(commander.Defeat(enemy));
    ASSERT_TRUE(commander.FightToExit());
    game.Seconds(1);
    EXPECT_EQ(Game().Progress().Level().level, 1);
    EXPECT_GT(Game().Progress().GetSquad().Count(), 0);
}

// The first skill names each case, so it has to differ between plans and hold only characters that
// GoogleTest allows in a test name.
INSTANTIATE_TEST_SUITE_P(
    BattleTest, Victory,
    testing::Values(
        Plan{1, {{"charge", "phalanx_push"}, {"pilums_light", "pilums"}}, PHALANX},
        Plan{2, {{"shield_bash", "rally_ranks"}, {"pilums_heavy", "pilums_perfect"}}, PHALANX},
        Plan{3, {{"arrowWalley", "rally_ranks"}, {"pilums", "pilums"}}, RANKS}),
    [](const auto &plan) { return std::string(plan.param.loadout.skills[0]); });

TEST(BattleTest, AGreenSquadThatSeeksOutVeteransFallsToTheLastMan) {
    test::WholeGame game;
    game.BootToMainMenu();
    // Moves the campaign on eight levels without playing them, rebuilding the settings each time,
    // while the squad gains nothing on the way.
    for (int skipped = 0; skipped < 8; ++skipped) {
        Game().CurrentLevel().NextLevel();
        Game().ReconfigureLevelSettings();
    }
    Game().LoadNextLevel();
    game.WaitForScene(SceneIndex::LEVEL);
    const float experience = Game().Progress().Score().expirience.Value();

    Commander commander(game);
    // Stops when the player's squad is gone. The limit of 40 bouts makes a squad that survives
    // fail the check below and not loop forever.
    for (int bout = 0; bout < 40 && Squad::playerSquadInstance; ++bout)
        commander.Defeat(Commander::NearestEnemy(), 60);
    ASSERT_FALSE(Squad::playerSquadInstance);

    game.ui.ClickWhenReady("DeathScreen/ToMainMenu");
    game.WaitForScene(SceneIndex::MAIN_MENU);
    // The experience earned in the lost fight is kept, though the run itself can no longer be
    // continued.
    EXPECT_GT(Game().Progress().Score().expirience.Value(), experience);
    EXPECT_FALSE(UiDriver::CanReach("Continue"));
}

} // namespace
} // namespace lochos
