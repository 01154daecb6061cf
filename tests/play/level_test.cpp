/*
 * Plays the real game headless in generated levels and checks what reaches the player and the
 * saved progress: orders by minimap and ground, the camera, the results, death, and a tips card. A
 * test builds an EmptyLevel, which boots to the main menu, steps to the wanted level, loads it and
 * clears the enemies. It then acts through clicks, keys or direct placement of the squad, lets
 * frames or seconds pass, and reads the outcome. Game state comes from singletons, screens are
 * read by widget name through UiDriver, and achievements are read from the files in the user
 * directory.
 */
#include "battle/orders/camera_controller.h"
#include "battle/orders/squad_controller.h"
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/saving/savable_player_data.h"
#include "data/text/localization.h"
#include "data/text/localized_strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_rect.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"
#include "level/ground/map_block.h"
#include "level/ground/walk_grid.h"
#include "services/local/achievements.h"
#include "support/level_driver.h"
#include "support/whole_game.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/effects/fade_screen.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using test::UiDriver;

// Neither helper checks for null, so call them only when the game is up and, for Player(), when a
// scene with a squad is loaded. Player() is looked up at each use, so no test here holds a squad
// across a scene change.
GameManager &Game() { return *GameManager::Instance(); }
Squad &Player() { return *Squad::playerSquadInstance; }

/// The real game in a generated level that has been cleared of enemies.
class EmptyLevel : public test::WholeGame {
public:
    /// `wholeLevel` counts from the campaign's first.
    explicit EmptyLevel(std::uint64_t seed = 1, int wholeLevel = 1)
        : WholeGame({}, DisplayMode::Headless, seed) {
        BootToMainMenu();
        // A wholeLevel of 1 skips nothing, and 4 steps on three times. The skipped levels are
        // never played, so nothing that is earned by finishing them is present.
        for (int skipped = 1; skipped < wholeLevel; ++skipped) {
            Game().CurrentLevel().NextLevel();
            Game().ReconfigureLevelSettings();
        }
        Game().LoadNextLevel();
        // ClearEnemies has to follow the wait, because the enemies to clear are those of the scene
        // being loaded.
        WaitForScene(SceneIndex::LEVEL);
        test::ClearEnemies();
    }

    /// Puts the squad in the exit, and runs until the screen has begun to fade.
    void JumpToExit() {
        // The squad's positions move first and the units are then reset to them. In the other
        // order the soldiers would be set to the place being left.
        Player().PositionsTransform().SetPosition(test::ExitPoint());
        Player().ResetUnitPositions();
        // The wait has to be long enough for the exit to take effect, yet short enough to stop in
        // the middle of the fade: the Death tests assert right after this call that OnFadeOn still
        // has handlers.
        Seconds(0.4F);
    }

    // Returns without running any frames, so callers let some seconds pass before they look at the
    // consequences.
    static void KillPlayer() {
        for (const Ref<Unit> &unit : Player().Units())
            unit->Death(/*instantDeath=*/true);
    }
};

/// By seed and level.
class March : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(March, OnePressOnTheMinimapTakesEverySoldierToTheResults) {
    EmptyLevel level(GetParam().first, GetParam().second);
    level.ui.ClickAt(test::MinimapPointOf(test::ExitPoint()));
    // The game pauses when the results come up, which makes the pause the sign of arrival. The
    // march crosses a whole level, hence a limit far above the default one. On failure the squad's
    // place is printed to show where it got stuck.
    ASSERT_TRUE(level.RunUntil([] { return Game().GamePaused(); }, 900))
        << "the squad stands at " << Player().CenterSquad().x << ", " << Player().CenterSquad().y;
    level.Seconds(1);
    EXPECT_TRUE(UiDriver::CanReach("ToMarket"));

    for (const Ref<Unit> &unit : Player().Units()) {
        // The squad's centre may arrive while a soldier is still caught in the maze, so each one
        // is measured against the centre on his own.
        const Vec2 place = unit->GetNode().Position();
        EXPECT_LT(Distance(place, Player().CenterSquad()), 15)
            << unit->GetNode().Name() << " was left at " << place.x << ", " << place.y;
    }

    // The fourth level of each ground is its last.
    const AchievementBook::Steps steps = AchievementBook(level.UserDir() / "services").Read();
    // At level 8 only the swamp step is expected: the grassland levels were skipped by the
    // fixture, not finished, so their step must be absent.
    EXPECT_EQ(steps.contains("grassland"), GetParam().second == 4);
    EXPECT_EQ(steps.contains("swamp"), GetParam().second == 8);
}

// Each pair is a seed and a level. Levels 4 and 8 are the last of their grounds, and the others
// check that no ground is counted as finished too early.
INSTANTIATE_TEST_SUITE_P(LevelTest, March,
                         testing::Values(std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 4},
                                         std::pair{4, 5}, std::pair{5, 6}, std::pair{6, 8}));

TEST(LevelTest, AnOrderLandsUnderThePointerAtAnyWindowSize) {
    EmptyLevel level;
    for (const Vec2i size : {Vec2i{1280, 720}, {2560, 1440}, {800, 700}}) {
        // Both the main view and the minimap have to map the pointer correctly after a resize. The
        // screen points below are computed after the frames have run, so they belong to the new
        // size.
        Window::Get().Resize(size.x, size.y);
        level.Frames(3);
        const Vec2 target = Player().CenterSquad() + Player().Direction() * 6;

        level.ui.ClickAt(Camera::Main()->WorldToScreenPoint(target));
        EXPECT_LT(Distance(Player().EndMovePosition(), target), 0.5F) << size.x;
        // Clearing the path keeps the first order from satisfying the check on the minimap's
        // order, as both aim at the same target.
        Player().SetPath({});
        level.ui.ClickAt(test::MinimapPointOf(target));
        EXPECT_LT(Distance(Player().EndMovePosition(), target), 0.5F) << size.x;
        Player().SetPath({});
    }
}

TEST(LevelTest, ASquadThatTurnedAboutFacesIntoTheNextLevel) {
    EmptyLevel level;
    Player().SetFlipRotation(true);
    Game().LoadNextLevel();
    // The scene being left is a LEVEL too, so a wait begun at once could be met by the old scene.
    // These frames let the change get under way first.
    level.Frames(2);
    level.WaitForScene(SceneIndex::LEVEL);
    // The sign is what matters: a direction of (1, 0) gives 1 and passes, while (-1, 0) gives -1
    // and fails.
    EXPECT_GT(Dot(Player().Direction(), {1, 1}), 0);
}

TEST(LevelTest, TheCameraFollowsTheSquadWithinTheMaze) {
    EmptyLevel level;
    const Camera &camera = *Camera::Main();
    // The squad starts near the edge of the map, where the view must stop at 0 on at least one
    // axis and not show what lies beyond.
    EXPECT_NEAR(std::min(camera.WorldRect().min.x, camera.WorldRect().min.y), 0, 0.01F);

    Player().PositionsTransform().SetPosition({100, 100});
    Player().ResetUnitPositions();
    level.Seconds(10);
    EXPECT_LT(Distance(camera.GetNode().Position(), Player().CenterSquad()), 1);

    const float size = camera.OrthographicSize();
    // Each value is an offset from the starting size, not from the last one: after 5 the size is
    // size + 5, and then -3 gives size - 3, not size + 2.
    for (const float zoom : {5.0F, -3.0F}) {
        camera.GetNode().Require<CameraController>().OnScrolbarValueChanged(zoom);
        EXPECT_EQ(camera.OrthographicSize(), size + zoom);
    }
}

TEST(LevelTest, AtTheDefaultZoomASoldiersKitIsLargeEnoughToRead) {
    EmptyLevel level;
    // His trunk, with the thin shade that sets it off his arms, in a 1280 by 720 window: the trunk
    // itself some 25 pixels across, as in the look of the game, and the shade a pixel or two.
    const Unit &man = *Player().Units().front();
    const Rect trunk = man.Body()->Require<SpriteRenderer>().GetSprite().Bounds();
    // Width in world units times pixels per unit gives pixels on the screen: 0.5 units at 60
    // pixels per unit is 30 and passes, 0.45 is 27 and fails.
    EXPECT_GT((trunk.max.x - trunk.min.x) * Camera::Main()->PixelsPerUnit(), 28);
}

TEST(LevelTest, TheResultsCommitWhatTheLevelBroughtAndLeadToTheMarket) {
    EmptyLevel level;
    PlayerProgress &progress = Game().Progress();
    const float goldBefore = progress.Score().gold.Value();
    progress.Score().tempGold.SetValue(1200);
    const EquipmentStack find(Item::Load<Equipment>("weapon_kopis"), 3);
    // The same kind lies in two cells, but it must be noted as a find only once, as the size of 1
    // checked below shows.
    Player().GetInventory().SetCell(0, &find);
    Player().GetInventory().SetCell(2, &find);

    level.JumpToExit();
    ASSERT_TRUE(level.RunUntil([] { return Game().GamePaused(); }));
    EXPECT_EQ(progress.GetEquipment().TempAllowedEquipmentIdCopy().size(), 1U);
    // At the moment of the pause the count has not begun and the way on is still closed. Just over
    // a second later the full sum is shown and committed.
    EXPECT_EQ(UiDriver::TextOf("Spoils/Gold"), "+0");
    EXPECT_FALSE(UiDriver::CanReach("ToMarket"));

    level.Seconds(1.2F);
    EXPECT_EQ(UiDriver::TextOf("Spoils/Gold"), "+1 200");
    EXPECT_EQ(UiDriver::TextOf("Finds"), LocalizedStrings::allowed_equipmant_tooltip());
    EXPECT_TRUE(UiDriver::CanReach("NewEquipment/weapon_kopis"));
    EXPECT_EQ(progress.Score().gold.Value(), goldBefore + 1200);
    EXPECT_TRUE(progress.GetEquipment().IsThisEquipmantAllowed(find.equipmentStats));
    EXPECT_EQ(progress.GetSquad().Count(), Player().UnitCount());
    EXPECT_EQ(progress.Level().level, 1);

    // The back key must not close the results and let the finished level run on.
    Input::Post(KeyInput{Key::Back});
    level.Frames(2);
    EXPECT_TRUE(Game().GamePaused());

    level.ui.Click("ToMarket");
    level.Seconds(4);
    EXPECT_TRUE(UiDriver::CanReach("Advert/Close")) << "the market waits for the advert";
    level.WaitForScene(SceneIndex::MARKET);
    EXPECT_FALSE(Game().GamePaused());
    EXPECT_EQ(Game().GetSettings().audioSettings.generalVolume.Value(), 1);
}

// The minimap is small: a press on the wood beside a road marches to the nearest open ground.
TEST(LevelTest, APressOnAWallOfTheMinimapMarchesToTheNearestOpenGround) {
    EmptyLevel level;
    const Ground &ground = *Ground::Instance();
    constexpr float CELL = MapBlock::BLOCK_SCALE;
    // The first wall out from the squad, which has open ground beside it.
    const Vec2i start = SquadController::CellOf(Player().CenterSquad());
    // Searches outwards, one cell further in four directions at each reach. From (5, 5), reach 1
    // tries (6, 5), (4, 5), (5, 6) and (5, 4). The inner loops do not break, so the test of !wall
    // keeps a later direction from replacing the first wall found.
    std::optional<Vec2i> wall;
    for (int reach = 1; reach <= 20 && !wall; ++reach)
        for (const Vec2i step : {Vec2i{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (const Vec2i cell{start.x + step.x * reach, start.y + step.y * reach};
                !wall && ground.Grid()->IsBlocked(cell))
                wall = cell;
    ASSERT_TRUE(wall);
    // Half a cell is added to aim at the middle of the wall: cell (3, 2) is pressed at 3.5 and 2.5
    // cells, not on its corner, where a neighbour might take the press.
    const Vec2 pressed = ToVec2(*wall) * CELL + Vec2{CELL / 2, CELL / 2};

    level.ui.ClickAt(test::MinimapPointOf(pressed));
    ASSERT_TRUE(level.RunUntil([&pressed] {
        const auto &path = Player().Path();
        return path && !path->empty() && Distance(path->back(), pressed) < 3 * CELL;
    }));
    const Vec2i end = SquadController::CellOf(Player().Path()->back());
    // CanWalk takes the row first, so y comes before x.
    EXPECT_TRUE(ground.CanWalk(end.y, end.x));
}

/// By language.
class Results : public testing::TestWithParam<LanguageCode> {};

// Found or not, the words at the bottom wrap clear of the way on, and fit.
TEST_P(Results, TheFindsKeepClearOfTheWayOn) {
    EmptyLevel level;
    // The language is set before the exit is reached, so that the results come up in it.
    Game().SetLanguage(GetParam());
    level.JumpToExit();
    ASSERT_TRUE(level.RunUntil([] { return UiDriver::CanReach("ToMarket"); }));
    const Rect finds = UiDriver::Find("Finds").Require<UiRect>().WorldRect();
    const Rect wayOn = UiDriver::Find("ToMarket").Require<UiRect>().WorldRect();
    EXPECT_FALSE(finds.Overlaps(wayOn));
    EXPECT_THAT(UiDriver::OverflowingLabels(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LevelTest, Results,
                         testing::Values(Localization::ENGLISH, Localization::RUSSIAN));

/// By whether the squad has reached the exit, whose fade is then under way.
class Death : public testing::TestWithParam<bool> {};

TEST_P(Death, KeepsTheExperienceOnceAndNothingElse) {
    EmptyLevel level;
    DSPlayerScore &score = Game().Progress().Score();
    const float gold = score.gold.Value();
    const float experience = score.expirience.Value();
    if (GetParam()) {
        level.JumpToExit();
        // Without a fade still pending, this case would only repeat the death in the field.
        ASSERT_TRUE(FadeScreen::Instance()->OnFadeOn.HasHandlers());
    }
    // Both sums are set as still uncommitted. With 100 experience before, death must leave 170,
    // while the 50 gold is lost.
    score.tempGold.SetValue(50);
    score.tempExpirience.SetValue(70);

    EmptyLevel::KillPlayer();
    level.Seconds(3);
    EXPECT_EQ(score.expirience.Value(), experience + 70);
    EXPECT_EQ(score.gold.Value(), gold);
    EXPECT_EQ(UiDriver::TextOf("Kept/Experience"), "+70");
    EXPECT_TRUE(Game().Progress().GetSquad().IsEmpty());
    // The level does not run on behind the screen.
    Input::Post(KeyInput{Key::Back});
    level.Frames(2);
    EXPECT_TRUE(Game().GamePaused());

    level.ui.Click("DeathScreen/ToMainMenu");
    level.WaitForScene(SceneIndex::MAIN_MENU);
    // Checked again after leaving, since a second commit on the way to the menu would give 240 in
    // place of 170.
    EXPECT_EQ(score.expirience.Value(), experience + 70);

    const AchievementBook::Steps steps = AchievementBook(level.UserDir() / "services").Read();
    EXPECT_TRUE(steps.contains("heroes_never_die"));
    EXPECT_EQ(steps.contains("always_go_to_the_end"), GetParam());
    EXPECT_FALSE(steps.contains("beginer")) << "the level was not finished";
}

INSTANTIATE_TEST_SUITE_P(LevelTest, Death, testing::Bool());

/// By whether the battle ends at the exit or in a death.
class BattleEnd : public testing::TestWithParam<bool> {};

TEST_P(BattleEnd, ClosesACardOpenedInTheBattle) {
    EmptyLevel level;
    level.ui.Click("FormationProperty");
    level.Frames(2);
    // Had the card never opened, the last check would pass without proving anything.
    ASSERT_TRUE(TipsPanel::Instance()->Showed());
    if (GetParam())
        level.JumpToExit();
    else
        EmptyLevel::KillPlayer();
    level.Seconds(3);
    EXPECT_FALSE(TipsPanel::Instance()->Showed());
}

INSTANTIATE_TEST_SUITE_P(LevelTest, BattleEnd, testing::Bool());

} // namespace
} // namespace lochos
