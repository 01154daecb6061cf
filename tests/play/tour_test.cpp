// Walks through every screen and panel of the game at three window sizes in each language, and
// checks that every text fits. With LOCHOS_SCREENSHOTS set to a folder, a picture of each is saved
// there, as <screen>_<language>_<width>.png.

#include "battle/items/equipment_stack.h"
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "content/battle/battle_content.h"
#include "data/progress/player_progress.h"
#include "data/text/localized_strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/control.h"
#include "level/flow/game_manager.h"
#include "support/commander.h"
#include "support/level_driver.h"
#include "support/whole_game.h"
#include "ui/dialogs/toast.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace lochos {
namespace {

using test::UiDriver;

GameManager &Game() { return *GameManager::Instance(); }
Squad &Player() { return *Squad::playerSquadInstance; }

// Null when the variable is unset, which turns off both the pictures and the offscreen display
// they are taken from.
const char *ScreenshotFolder() { return std::getenv("LOCHOS_SCREENSHOTS"); }

class Tour : public testing::TestWithParam<const char *>, public test::WholeGame {
protected:
    Tour() : WholeGame({}, ScreenshotFolder() ? DisplayMode::Offscreen : DisplayMode::Headless) {}

    /// Checks the screen as it stands at every size, and ends at 1280 by 720.
    void Look(std::string_view screen) {
        // Later clicks are made at the last size, so a new one belongs before it. With the folder
        // set, one call saves three pictures, such as logo_English_1024.png.
        for (const Vec2i size : {Vec2i{1024, 768}, {2560, 1080}, {1280, 720}}) {
            Window::Get().Resize(size.x, size.y);
            // Frames run between the resize and the checks, so that labels are measured after the
            // layout has followed the window.
            Frames(settleFrames);
            EXPECT_THAT(UiDriver::OverflowingLabels(), testing::IsEmpty()) << screen;
            if (afterLook) {
                // The trace names the size, as a failure inside the callback would not tell which
                // of the three it was.
                SCOPED_TRACE(fmt::format("{} at {}", screen, size.x));
                afterLook();
            }
            if (const char *folder = ScreenshotFolder())
                Renderer::Get().SaveScreenshot(
                    fmt::format("{}/{}_{}_{}.png", folder, screen, GetParam(), size.x));
        }
    }

    void PressBack() {
        Input::Post(KeyInput{Key::Back});
        Frames(2);
    }

    Vec2 Ahead(float distance) const {
        return Player().CenterSquad() + Player().Direction() * distance;
    }

    /// Plates and panels on the field ease into their places.
    int settleFrames = 2;
    /// More checks of the screen, at every size.
    std::function<void()> afterLook;
};

// One long walk in which a stage starts from the screen the last one left, so none can be moved or
// dropped without mending what follows. The waits are ASSERTs: with a screen missing, the clicks
// after it would have nothing to hit.
TEST_P(Tour, TheMenus) {
    Seconds(1);
    Look("logo");
    ASSERT_TRUE(RunUntil([] { return UiDriver::CanReach("Russian"); }));
    Look("language");
    // The parameter is at once the name of the language's button and part of the picture's file
    // name.
    ui.Click(GetParam());
    WaitForScene(SceneIndex::MAIN_MENU);
    Look("main_menu");

    // The longest of the messages that the menu gives covers none of its buttons.
    Toast::Instance()->Show(LocalizedStrings::cant_log_in(), Toast::ToastLifetime::SLOW);
    Seconds(0.3F);
    afterLook = [] {
        const Rect toast = Toast::Instance()->GetRect().WorldRect();
        for (const Button *button : Scene::Get().FindComponents<Button>()) {
            // Buttons of hidden panels may share the toast's place without covering anything, so
            // they are passed over.
            if (button->GetNode().IsActiveInHierarchy()) {
                EXPECT_FALSE(button->GetRect().WorldRect().Overlaps(toast))
                    << button->GetNode().Name();
            }
        }
    };
    Look("main_menu_toast");
    // Left in place, this would hold the later screens to the toast's check as well.
    afterLook = {};
    Toast::Instance()->Hide();

    ui.Click("OpenSettings");
    for (const char *section : {"Sound", "Graphics", "Language", "Progress"}) {
        ui.Click(fmt::format("{}Tab", section));
        Look(fmt::format("settings_{}", section));
    }
    ui.Click("GoBack");
    // A single frame, to catch the saving notice before it goes; the wait below lasts until the
    // menu can be reached again.
    Frames(1);
    Look("modal_saving");
    ASSERT_TRUE(RunUntil([] { return UiDriver::CanReach("Achievements"); }));

    // Before the saved settings are deleted: signing in again would fetch the defaults.
    ui.Click("SignIn");
    Look("dialog_sign_out");
    ui.Click("DialogButton1");
    Frames(10);
    ui.Click("SignIn");
    Frames(2);
    Look("sign_in");
    ASSERT_TRUE(RunUntil([] { return UiDriver::CanReach("Achievements"); }));

    ui.Click("Achievements");
    Frames(2);
    Look("achievements");
    ui.Click("AchievementsScreen/Close");
    ui.Click("SavedGames");
    ASSERT_TRUE(RunUntil([] { return UiDriver::CanReach("Settings/Delete"); }));
    Look("saved_games");
    ui.Click("Settings/Delete");
    Look("dialog_delete");
    ui.Click("DialogButton1");
    Frames(2);
    ui.Click("PlayerProgress/Select");
    Frames(2);
    Look("toast");
    // The screen may already have closed on the selection; either way the walk goes on from the
    // main menu.
    if (UiDriver::CanReach("SavedGamesScreen/Close"))
        ui.Click("SavedGamesScreen/Close");
    Seconds(4);

    PressBack();
    Look("dialog_quit");
    ui.Click("DialogCancel");

    ui.Click("NewGame");
    ASSERT_TRUE(RunUntil([] { return UiDriver::CanReach("DialogButton2"); }));
    Look("dialog_training");
    // The second button turns the training down, which is why the market is loaded next and not a
    // lesson.
    ui.Click("DialogButton2");
    // Loading is a scene of its own that passes by itself, so it is waited for by its index and
    // looked at ten frames in.
    ASSERT_TRUE(RunUntil([] { return GameManager::ActiveScene() == SceneIndex::LOADING_SCREEN; }));
    Frames(10);
    Look("loading");
    WaitForScene(SceneIndex::MARKET);
    Seconds(1);
    Look("market_reminders");

    ui.Click("ToMainMenu");
    Look("dialog_market_leave");
    ui.Click("DialogButton1");
    WaitForScene(SceneIndex::MAIN_MENU);
    Look("main_menu_continue");
}

/// By whole level: the first is in the grassland, the fifth in the swamp.
class TourLevel : public Tour {
protected:
    test::Commander commander{*this};

    // Walks from the main menu through a fight and the panels of a level, and ends with the level
    // running again, so that the tests below can go on to its results or to a death.
    void Play(int wholeLevel, std::string_view ground) {
        settleFrames = 12;
        BootToMainMenu(GetParam());
        const test::Loadout loadout{{"charge", "arrowWalley"}, {"pilums", "pilums_light"}};
        loadout.Issue();
        // The first level needs no step; for the fifth the loop advances four times. The settings
        // are redone after each step, before the level is loaded.
        for (int skipped = 1; skipped < wholeLevel; ++skipped) {
            Game().CurrentLevel().NextLevel();
            Game().ReconfigureLevelSettings();
        }
        Game().LoadNextLevel();
        WaitForScene(SceneIndex::LEVEL);
        Seconds(2);
        Look(fmt::format("{}_start", ground));

        // An enemy close by, for both plates and a fight.
        test::ClearEnemies();
        PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, Ahead(14));
        Seconds(3);
        Look(fmt::format("{}_fight", ground));
        // No enemy may be left by now; then the order is skipped and the picture is still taken.
        if (const Squad *enemy = test::Commander::NearestEnemy())
            commander.OrderTo(enemy->CenterSquad());
        Seconds(5);
        Look(fmt::format("{}_melee", ground));

        // Held down while the picture is taken, since the formations show during the press; a
        // click would let go too early.
        ui.Press(UiDriver::PointOf("FormationButton"));
        Frames(5);
        Look(fmt::format("{}_formations", ground));
        ui.Release();
        Frames(5);

        // Back onto its button, the volley is not loosed.
        ui.Press(UiDriver::PointOf("SecondSkill"));
        ui.MoveTo(Camera::Main()->WorldToScreenPoint(Ahead(12)));
        Frames(5);
        Look(fmt::format("{}_aiming", ground));
        ui.MoveTo(UiDriver::PointOf("SecondSkill"));
        ui.Release();

        ui.Click("FormationProperty");
        Frames(3);
        Look(fmt::format("{}_tip", ground));

        ui.Click("Bag");
        Seconds(0.5F);
        Look(fmt::format("{}_bag", ground));
        ui.Click("ShowStats");
        Seconds(0.5F);
        Look(fmt::format("{}_bag_stats", ground));
        // The same button closes the bag again, which clears the field for the pause menu.
        ui.Click("Bag");
        Seconds(0.5F);

        ui.Click("PauseButton");
        Frames(5);
        Look(fmt::format("{}_pause", ground));
        ui.Click("PauseMenu/Settings");
        Look(fmt::format("{}_pause_settings", ground));
        ui.Click("GoBack");
        // Leaving the settings takes a while, as it does in the main menu, so the pause menu is
        // waited for before the next click.
        ASSERT_TRUE(RunUntil([] { return UiDriver::CanReach("PauseMenu/MainMenu"); }));
        ui.Click("PauseMenu/MainMenu");
        Look(fmt::format("{}_dialog_leave", ground));
        ui.Click("DialogCancel");
        ui.Click("Resume");
        Frames(5);
    }
};

TEST_P(TourLevel, TheGrasslandAndTheResults) {
    Play(1, "grassland");
    test::ClearEnemies();
    // Set by hand, so that the results have gold, experience and a find to show whatever the fight
    // brought.
    Game().Progress().Score().tempGold.SetValue(1200);
    Game().Progress().Score().tempExpirience.SetValue(340);
    const EquipmentStack find(Item::Load<Equipment>("weapon_kopis"), 3);
    Player().GetInventory().SetCell(0, &find);
    // The squad's positions are moved to the exit first and the men are then reset onto them.
    // Arriving there pauses the game, which the next line waits for.
    Player().PositionsTransform().SetPosition(test::ExitPoint());
    Player().ResetUnitPositions();
    ASSERT_TRUE(RunUntil([] { return Game().GamePaused(); }));
    Seconds(2);
    Look("results");
    ui.Click("ToMarket");
    ASSERT_TRUE(RunUntil([] { return UiDriver::CanReach("Advert/Close"); }));
    Look("advert");
}

TEST_P(TourLevel, TheSwampAndDeath) {
    Play(5, "swamp");
    Game().Progress().Score().tempExpirience.SetValue(70);
    for (const Ref<Unit> &unit : Player().Units())
        unit->Death(/*instantDeath=*/true);
    Seconds(3);
    Look("death");
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::Values("English", "Russian"));
INSTANTIATE_TEST_SUITE_P(Languages, TourLevel, testing::Values("English", "Russian"));

} // namespace
} // namespace lochos
