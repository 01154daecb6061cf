/*
 * Plays through the game manager's flow: pausing, error dialogs, maze sizes, changes of scene and
 * signing in. The `GameFlow` tests start from a running stage and its `GameManager`, act on them
 * directly or through buttons, and let frames or seconds pass where the game needs time. The
 * sign-in tests build their own app, because they have to step in before or during its start.
 */
#include "level/flow/game_manager.h"

#include "content/kit/kit.h"
#include "data/saving/savable_player_data.h"
#include "data/wrappers/gps_wrapper.h"
#include "data/wrappers/sign_in_controls.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/control.h"
#include "level/flow/menu_buttons.h"
#include "services/services.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"
#include "ui/dialogs/dialog_box.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GameFlow : public testing::Test {
protected:
    test::GameStage app;
    // Declared after `app`, which has to be running before there is an instance to refer to.
    GameManager &game = *GameManager::Instance();
};

TEST_F(GameFlow, ShowingTheWindowAgainRestoresThePauseFromBefore) {
    for (const bool paused : {false, true}) {
        game.SetPauseGame(paused);
        Window::Get().SetMinimized(true);
        EXPECT_TRUE(game.GamePaused());
        Window::Get().SetMinimized(false);
        // Showing the window must not simply resume, since a game that was paused before has to
        // stay paused.
        EXPECT_EQ(game.GamePaused(), paused);
    }
}

TEST_F(GameFlow, WhatIsPausedOrResumedBehindAHiddenWindowHoldsOnceItIsShown) {
    for (const bool pause : {true, false}) {
        Window::Get().SetMinimized(true);
        game.SetPauseGame(pause);
        app.Frames();
        // Time stands still behind the hidden window even when the game was told to go on. The
        // request takes effect when the window is shown.
        EXPECT_EQ(Time::Scale(), 0);
        Window::Get().SetMinimized(false);
        EXPECT_EQ(game.GamePaused(), pause);
    }
}

TEST_F(GameFlow, AnErrorLinePausesBehindADialogAndAWarningDoesNot) {
    // Holds the two flags of each change of pause, in order.
    std::vector<std::pair<bool, bool>> changes;
    game.OnGamePased.Add(&game,
                         [&](bool paused, bool menu) { changes.emplace_back(paused, menu); });
    Log::Warning("harmless");
    EXPECT_FALSE(DialogBox::Instance()->Showned());

    Log::Error("first");
    Log::Error("second");
    app.Frames();
    // The newer message goes on top of the one that is still open.
    EXPECT_THAT(test::UiDriver::TextOf("DialogScrollText"), testing::StartsWith("second"));
    // The first was not read yet, and is not lost.
    EXPECT_THAT(test::UiDriver::TextOf("DialogScrollText"), testing::HasSubstr("first"));
    test::UiDriver(app).Click("DialogButton1");
    // Two errors give a single pause, and one click closes the dialog and resumes.
    EXPECT_THAT(changes, ElementsAre(Pair(true, false), Pair(false, true)));
    EXPECT_FALSE(DialogBox::Instance()->Showned());
    // The warning is not among them.
    EXPECT_EQ(app.TakeErrors().size(), 2U);
}

TEST_F(GameFlow, TheMazeGrowsEveryOtherLevelAndStartsSmallOnNewGround) {
    std::vector<std::pair<int, int>> sizes;
    for (int level = 0; level < 10; ++level) {
        game.LoadNextLevel();
        sizes.emplace_back(game.RowCount(), game.ColCount());
    }
    // Columns and rows take turns to grow, at each even level of a ground: 2x2, 2x3, 2x3, 3x3,
    // 3x3, 3x4. The fifth entry is the first level of the next ground and starts at 2x2 again.
    EXPECT_THAT(sizes, ElementsAre(Pair(2, 2), Pair(2, 3), Pair(2, 3), Pair(3, 3), Pair(2, 2),
                                   Pair(2, 3), Pair(2, 3), Pair(3, 3), Pair(3, 3), Pair(3, 4)));
}

TEST_F(GameFlow, AChangeOfSceneSavesProgressDropsUnkeptSettingsAndTakesTwoSeconds) {
    EXPECT_THROW(game.LoadTutorialLevel(SceneIndex::MARKET), std::invalid_argument);
    game.Progress().Score().gold.SetValue(3);
    // Changed but not explicitly kept, so the volume is back at 1 after the change of scene.
    game.GetSettings().audioSettings.musicVolume.SetValue(0.1F);
    game.LoadMainMenu();
    app.Seconds(1.9F);
    EXPECT_EQ(GameManager::ActiveScene(), SceneIndex::LOADING_SCREEN);
    // 1.9 + 0.3 seconds, just past the two that the loading screen stays.
    app.Seconds(0.3F);
    EXPECT_EQ(GameManager::ActiveScene(), SceneIndex::MAIN_MENU);
    // The manager outlives the scene, and the new scene must not bring a second one.
    EXPECT_THAT(Scene::Get().FindComponents<GameManager>(), ElementsAre(&game));
    EXPECT_EQ(game.GetSettings().audioSettings.musicVolume.Value(), 1);

    app.Restart();
    // Asked for anew, because `game` was bound before the restart. The gold is there although the
    // test never called for a save.
    EXPECT_EQ(GameManager::Instance()->Progress().Score().gold.Value(), 3);
}

TEST_F(GameFlow, AnAnimationMayClickAButtonAndPlayGoesOnOnceTheScreenIsDark) {
    int clicks = 0;
    Button &button = kit::AddButton(test::GameStage::Screen(), "Next", "");
    button.OnClick.Add(&game, [&clicks] { ++clicks; });
    button.GetNode().Add<InvokeButtonClick>().Invoke();
    EXPECT_EQ(clicks, 1);

    const SceneIndex here = GameManager::ActiveScene();
    const int level = game.CurrentLevel().wholeLevel;
    kit::AddBox(test::GameStage::Screen(), "Menu").Add<MainMenu>().OnPlay();
    // `OnPlay` waits for the screen to go dark: after 0.3 seconds neither the scene nor the level
    // has changed, after 0.8 both have.
    app.Seconds(0.3F);
    EXPECT_EQ(GameManager::ActiveScene(), here);
    EXPECT_EQ(game.CurrentLevel().wholeLevel, level);
    app.Seconds(0.5F);
    EXPECT_EQ(GameManager::ActiveScene(), SceneIndex::LOADING_SCREEN);
    EXPECT_EQ(game.CurrentLevel().wholeLevel, level + 1);
}

TEST(SignIn, OnlyATestersAccountSwitchesTheListedNodesOn) {
    test::TestApp app(test::GameStageConfig(true));
    ASSERT_TRUE(app.RunUntil(GPSWrapper::PlayerLoggedIn));
    for (const bool tester : {false, true}) {
        Node &hidden = Node::Create("Hidden");
        hidden.SetActive(false);
        auto &activator = Node::Create("Activator").Add<GpsGOActivator>();
        // The null entry has to be skipped without keeping the node after it from being switched
        // on.
        activator.toActivate = {nullptr, &hidden};
        if (tester)
            activator.testerUserMail.emplace_back("COMMANDER@lochos.invalid");
        app.Frames();
        // In the first round the test lists no tester, so the node must stay off although the
        // player is signed in.
        EXPECT_EQ(hidden.IsActive(), tester);
    }
}

TEST(SignIn, ASocialServiceThatFailsToStartHoldsNothingUp) {
    struct Broken : SocialService {
        bool IsInitialized() const override { return false; }
        // Reports that it is done at once while `IsInitialized()` stays false, so the caller has
        // to ask and may not take the callback for success.
        void Initialize(std::function<void()> done, std::function<void(bool)>) override { done(); }
        void ActivateApp() override { ADD_FAILURE() << "activated without being initialised"; }
    };
    test::TestApp app(test::GameStageConfig(true));
    // Put in place before the first frames run, so that the start meets the broken service.
    Services::Get().social = std::make_unique<Broken>();
    app.Frames(10);
    EXPECT_TRUE(GameManager::Instance()->SavesLoaded());
}

} // namespace
} // namespace lochos
