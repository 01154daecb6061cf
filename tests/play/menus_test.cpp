/*
 * Checks the menus around the game: the first start, settings, the services' screens, dialogs and
 * their sounds, quitting, and how progress survives each of these. Each test drives a WholeGame by
 * button names and the back key, and many restart it on the same user directory to see what was
 * really written. Restart stands for an abrupt end and CloseAndRestart for a clean quit, so the
 * choice between them decides what a test proves.
 */
#include "battle/squad/squad.h"
#include "data/saving/savable_player_data.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "level/flow/game_manager.h"
#include "support/whole_game.h"
#include "ui/sound/sound_manager.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using test::UiDriver;
using test::WholeGame;
using testing::IsEmpty;

GameManager &Game() { return *GameManager::Instance(); }

/// How loud the main menu's music is playing; 0 when it is not.
float MenuMusicVolume() {
    // Sources are matched by clip, not by name, and the first one playing it gives the answer. The
    // value is the volume of the source itself, so it shows that a setting has reached the sound
    // and not merely been stored.
    const AudioClip *music = SoundManager::Instance()->SoundClipsContainer().Music().musicMainMenu;
    for (const AudioSource *source : Scene::Get().FindComponents<AudioSource>())
        if (source->clip == music && source->IsPlaying())
            return source->volume;
    return 0;
}

// The key is only posted here. The frames after it let the game take it and show the result before
// the caller looks.
void PressBack(WholeGame &game) {
    Input::Post(KeyInput{Key::Back});
    game.Frames(2);
}

TEST(Menus, TheFirstStartAsksForTheLanguageAndTheNextRemembersItAndTheVolumes) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "signed in");
        WholeGame game({.profileDir = {}, .offline = offline});
        game.Seconds(1);
        EXPECT_FALSE(UiDriver::CanReach("Russian")) << "the logo comes first";
        game.Seconds(10);
        game.ui.Click("Russian");
        game.WaitForScene(SceneIndex::MAIN_MENU);
        EXPECT_EQ(GPSWrapper::PlayerLoggedIn(), !offline);
        EXPECT_EQ(MenuMusicVolume(), 1);

        // The music must follow the slider at once in both cases, but only the first volume is
        // confirmed. After 0.4 is kept and 0.9 is left by GoBack, the restarts below must find
        // 0.4.
        for (const auto &[volume, button] :
             {std::pair(0.4F, "KeepSettings"), std::pair(0.9F, "GoBack")}) {
            game.ui.Click("OpenSettings");
            game.ui.Slide("MusicVolume", volume);
            EXPECT_NEAR(MenuMusicVolume(), volume, 0.02F);
            game.ui.Click(button);
            game.Frames(5);
        }

        // Not even a clean quit is needed.
        game.Restart();
        // Reached without a click on a language, which shows that the choice was remembered.
        game.WaitForScene(SceneIndex::MAIN_MENU);
        EXPECT_EQ(UiDriver::TextOf("NewGame"), "Новая игра");
        EXPECT_NEAR(MenuMusicVolume(), 0.4F, 0.02F);
        EXPECT_THAT(UiDriver::OverflowingLabels(), IsEmpty());

        // A clean quit writes too, and must not bring back the abandoned 0.9.
        game.CloseAndRestart();
        game.WaitForScene(SceneIndex::MAIN_MENU);
        EXPECT_NEAR(MenuMusicVolume(), 0.4F, 0.02F);
    }
}

TEST(Menus, TheServicesScreensOpenInThePlayersLanguageAndOnlyWhileSignedIn) {
    for (const auto &[language, title] :
         {std::pair("English", "Achievements"), std::pair("Russian", "Достижения")}) {
        WholeGame game;
        UiDriver &ui = game.ui;
        game.BootToMainMenu(language);

        ui.Click("Achievements");
        game.Frames(2);
        EXPECT_EQ(UiDriver::TextOf("AchievementsScreen/Title"), title);
        EXPECT_TRUE(UiDriver::Find("welcome").FindDescendant("Earned"));
        EXPECT_THAT(UiDriver::OverflowingLabels(), IsEmpty());
        ui.Click("AchievementsScreen/Close");

        ui.Click("SavedGames");
        // The list may take a while to fill, hence the click that waits for its button. The
        // deletion is confirmed in a dialog, and the file itself must then be gone from the user
        // directory.
        ui.ClickWhenReady("Settings/Delete");
        ui.Click("DialogButton1");
        game.Frames(2);
        EXPECT_FALSE(exists(game.UserDir() / "services/saved-games/Settings"));
        EXPECT_THAT(UiDriver::OverflowingLabels(), IsEmpty());
        ui.Click("PlayerProgress/Select");
        game.Frames(2);
        EXPECT_EQ(UiDriver::TextOf("Toast"), LocalizedStrings::show_saves_gui());

        // While signed in, this button asks before signing out, so a dialog has to be answered.
        // Signing in again further down needs no answer.
        ui.Click("SignIn");
        ui.Click("DialogButton1");
        ui.Click("Achievements");
        EXPECT_EQ(UiDriver::TextOf("Toast"), LocalizedStrings::cant_open_player_offline());
        ui.Click("SignIn");
        game.Frames(10);
        EXPECT_TRUE(GPSWrapper::PlayerLoggedIn());
    }
}

TEST(Menus, PlaySignedOutOutlastsTheNextSignedInStartWhichSaysSoInTheMainMenu) {
    WholeGame game;
    game.BootToMainMenu();
    game.ui.Click("SignIn");
    game.ui.Click("DialogButton1");
    game.NewGameToMarket();
    game.CloseAndRestart();

    // Only the beginning is compared, because the message goes on with further words, one of which
    // is checked below.
    const auto told = [] {
        return std::ranges::any_of(UiDriver::VisibleTexts(), [](const std::string &text) {
            return text.starts_with(LocalizedStrings::progress_from_device());
        });
    };
    ASSERT_TRUE(game.RunUntil(told));
    EXPECT_EQ(GameManager::ActiveScene(), SceneIndex::MAIN_MENU);
    EXPECT_TRUE(GPSWrapper::PlayerLoggedIn());
    game.WaitForScene(SceneIndex::MAIN_MENU);
    // It stays until the player has read it.
    game.Seconds(10);
    // Read after a long wait, so a message that closes by itself would fail here.
    EXPECT_THAT(UiDriver::TextOf("DialogText"),
                testing::HasSubstr(LocalizedStrings::progress_profile_kept_in()));
    game.ui.Click("DialogButton1");
    EXPECT_TRUE(UiDriver::CanReach("Continue"));
}

TEST(Menus, ADoubleClickChangesTheSceneOnceAndTheOfferOfTrainingCannotBeLost) {
    WholeGame game;
    game.BootToMainMenu();
    int changes = 0;
    Game().BeforeLoadLevel.Add(&game, [&changes] { ++changes; });
    const auto doubleClick = [&game](const char *button) {
        // The point is taken once, before the first click, because that click may remove the
        // button. The second then lands on whatever has taken its place, as a hasty player's
        // would.
        const Vec2 point = UiDriver::PointOf(button);
        game.ui.ClickAt(point);
        game.ui.ClickAt(point);
        game.Seconds(1);
    };

    doubleClick("NewGame");
    PressBack(game);
    // Neither the second click nor the back key may have dismissed the offer, or the player would
    // never see it again.
    EXPECT_EQ(UiDriver::TextOf("DialogTitle"), LocalizedStrings::first_game_load_title());
    doubleClick("DialogButton2");
    game.WaitForScene(SceneIndex::MARKET);
    // The double click on the answer must load the market once, not twice.
    EXPECT_EQ(changes, 1);
}

TEST(Menus, TheBackKeyOffersToSaveAndQuit) {
    WholeGame game;
    game.BootToMainMenu();
    PressBack(game);
    game.ui.Click("DialogButton1");
    EXPECT_TRUE(game.RunUntil([] { return App::Get().IsQuitting(); }));
    // Checked on disk, as quitting alone would not show that progress was saved.
    EXPECT_TRUE(exists(game.UserDir() / "prefs/PlayerProgress"));
}

// The dialog is heard as it comes and goes, and no other time: not when a scene makes it hidden,
// nor when the scene that holds it goes.
TEST(Menus, TheDialogIsHeardWhenItOpensAndClosesAndOnlyThen) {
    WholeGame game;
    game.BootToMainMenu();
    std::vector<std::string> heard;
    // Only clips whose names begin with "window" are noted, so music and button clicks do not
    // disturb the lists.
    Mixer::Get().OnPlay.Add(nullptr, [&heard](const AudioSource &source) {
        if (source.clip->Name().starts_with("window"))
            heard.push_back(source.clip->Name());
    });
    // Empties the list after comparing, so each stage answers only for its own sounds.
    const auto expectHeard = [&heard](std::vector<std::string> clips, const char *when) {
        EXPECT_EQ(heard, clips) << when;
        heard.clear();
    };

    // The offer of training is a dialog.
    game.NewGameToMarket();
    expectHeard({"windowOpen", "windowClosed"}, "a new game");
    game.ui.Click("ToBattle");
    game.WaitForScene(SceneIndex::LEVEL);
    ASSERT_TRUE(game.RunUntil([] { return !Game().GamePaused(); }, 60));
    // The first press pauses and the second resumes. Neither is a dialog, so nothing may be heard.
    PressBack(game);
    PressBack(game);
    game.Seconds(1);
    expectHeard({}, "to battle, and a pause");

    // As slowly as a player, so that the interface's few sources are free again.
    const auto press = [&game](const char *button) {
        game.ui.Click(button);
        game.Seconds(1);
    };
    // Pauses once more, since the way to the main menu is in the pause screen. The question is
    // first declined and then asked again, so both answers are heard.
    PressBack(game);
    press("MainMenu");
    press("DialogCancel");
    expectHeard({"windowOpen", "windowClosed"}, "a question declined");
    press("MainMenu");
    press("DialogButton1");
    game.WaitForScene(SceneIndex::MAIN_MENU);
    game.ui.Click("Continue");
    game.WaitForScene(SceneIndex::MARKET);
    expectHeard({"windowOpen", "windowClosed"}, "a question answered, and continue");
}

TEST(Menus, ADamagedSaveAndAFailedWriteAreShownUntilThePlayerHasReadThem) {
    WholeGame game({.profileDir = {}, .offline = true});
    // Waits 8 seconds and presses back before reading, so a message that vanishes by itself or
    // yields to the back key fails. Taking the errors also proves that exactly one was reported.
    const auto readError = [&game](const char *words) {
        game.Seconds(8);
        PressBack(game);
        EXPECT_THAT(UiDriver::TextOf("DialogScrollText"), testing::HasSubstr(words));
        EXPECT_THAT(game.TakeErrors(), testing::SizeIs(1));
        game.ui.Click("DialogButton1");
    };
    const auto prefs = game.UserDir() / "prefs";
    game.BootToMainMenu();
    game.NewGameToMarket();

    // A false result means that the write succeeded. The lone brace leaves a file that exists but
    // cannot be parsed.
    ASSERT_FALSE(WriteFileSafely(prefs / "PlayerProgress", "{"));
    game.Restart();
    readError("is damaged");
    game.WaitForScene(SceneIndex::MAIN_MENU);

    // Nothing can be written into a folder that has become a file.
    remove_all(prefs);
    ASSERT_FALSE(WriteFileSafely(prefs, ""));
    Game().LoadMarket();
    readError("was not saved");
    // The failed write is reported but must not stop play: the market still opens, unpaused.
    game.WaitForScene(SceneIndex::MARKET);
    EXPECT_FALSE(Game().GamePaused());
}

TEST(Menus, HoweverTheMarketIsLeftContinueBringsBackTheGoodsAndTheLevel) {
    // Each way out has to save without help from the others: going to battle, saving directly,
    // closing the window, and the back key with its confirmation.
    const std::function<void(WholeGame &)> waysOut[]{
        [](WholeGame &) { Game().LoadNextLevel(); }, [](WholeGame &) { Game().SaveProgress(); },
        [](WholeGame &) { Window::Get().RequestClose(); },
        [](WholeGame &game) {
            PressBack(game);
            game.ui.Click("DialogButton1");
        }};
    for (const auto &leave : waysOut) {
        // A new game for each way, so that a save left by an earlier one cannot make a later one
        // pass. The missing Continue button confirms that it starts with none.
        WholeGame game;
        game.BootToMainMenu();
        EXPECT_FALSE(UiDriver::CanReach("Continue"));
        game.NewGameToMarket();
        const EquipmentStack bought(Item::Load<Equipment>("weapon_kopis"), 1);
        const int weapon = bought.equipmentStats.id;
        Squad::playerSquadInstance->GetInventory().SetWeapon(&bought);
        // One step must read 1 after the restart. Going on to battle must not add another, so that
        // way out expects 1 as well.
        Game().CurrentLevel().NextLevel();
        leave(game);
        game.Frames(10);

        game.Restart();
        game.BootToMainMenu();
        game.ui.Click("Continue");
        game.WaitForScene(SceneIndex::MARKET);
        EXPECT_EQ(Squad::playerSquadInstance->GetInventory().Weapon()->equipmentStats.id, weapon);
        EXPECT_EQ(Game().CurrentLevel().level, 1);
    }
}

} // namespace
} // namespace lochos
