/*
 * Works the settings screen through mouse actions in a GameStage and reads the outcome from the
 * live Settings, the Localization language and the PlayerProgress. Changes take effect while the
 * screen is open; GoBack undoes them, and KeepSettings makes them last through a restart. The
 * resets for progress go through a dialog, where DialogButton1 agrees and DialogCancel declines,
 * while those for sound and language act at once. Controls sit on tabs, so a test opens the right
 * tab before it clicks.
 */
#include "content/settings/settings_screen.h"
#include "data/progress/player_progress.h"
#include "data/settings/settings.h"
#include "data/text/localized_strings.h"
#include "engine/audio/audio_source.h"
#include "level/flow/game_manager.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using test::UiDriver;

// The constructor adds the screen and opens it, so each test begins with it on show.
struct SettingsScreenTest : testing::Test {
    SettingsScreenTest() {
        Node &screen = test::GameStage::Screen();
        AddSettingsScreen(screen, kit::AddButton(screen, "Open", "open"));
        mouse.Click("Open");
    }

    // Looked up on each call and not kept, so that ExpectChanged() can also be used after a
    // restart.
    static Settings &Live() { return GameManager::Instance()->GetSettings(); }

    void ChangeEverything() {
        mouse.Click("SoundTab");
        mouse.Slide("MusicVolume", 0.5F);
        mouse.Click("GraphicsTab");
        mouse.Click("ShowDamage");
        mouse.Click("LanguageTab");
        mouse.Click("Russian");
    }
    static void ExpectChanged(bool changed) {
        EXPECT_NEAR(Live().audioSettings.musicVolume.Value(), changed ? 0.5 : 1, 0.01);
        EXPECT_EQ(Live().graphixSettings.ShowDamage, !changed);
        EXPECT_EQ(Localization::CurrentLanguage(),
                  changed ? Localization::RUSSIAN : Localization::ENGLISH);
    }

    // Must stay ahead of mouse, which is built from it; members are made in the order they are
    // declared.
    test::GameStage app;
    UiDriver mouse{app};
};

TEST_F(SettingsScreenTest, ChangesActAtOnceGoingBackDropsThemAndKeepingStoresThem) {
    ChangeEverything();
    ExpectChanged(true);
    mouse.Click("GoBack");
    ExpectChanged(false);

    // The same presses work again only if the controls went back too.
    mouse.Click("Open");
    ChangeEverything();
    // The language is Russian at this point, so it is the translated labels that are checked for
    // fit.
    EXPECT_THAT(UiDriver::OverflowingLabels(), testing::IsEmpty());
    mouse.Click("KeepSettings");
    // After the restart the values can only come from what was stored.
    app.Restart();
    ExpectChanged(true);
}

TEST_F(SettingsScreenTest, EachResetTouchesItsOwnPartOnly) {
    DSPlayerScore &score = GameManager::Instance()->Progress().Score();
    const float silver = score.silver.Value();
    // The extra 77 tells the two resets apart: it must outlast ResetSkills and be gone after
    // ResetScore.
    score.silver.SetValue(silver + 77);
    mouse.Slide("FxVolume", 0.25F);
    mouse.Click("LanguageTab");
    mouse.Click("ResetLanguage");
    // The game starts in English here, so Russian is the value the reset picks and not the one
    // from before.
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::RUSSIAN);

    mouse.Click("ProgressTab");
    mouse.Click("ResetSkills");
    mouse.Click("DialogButton1");
    EXPECT_EQ(score.silver.Value(), silver + 77);
    mouse.Click("ResetScore");
    mouse.Click("DialogButton1");
    EXPECT_LT(score.silver.Value(), silver + 77);
    // Still the 0.25 set above: neither progress reset may touch the sound.
    EXPECT_LT(Live().audioSettings.fxVolume.Value(), 0.3);

    mouse.Click("SoundTab");
    mouse.Click("ResetSound");
    EXPECT_EQ(Live().audioSettings.fxVolume.Value(), 1);
    // The label beside the slider has to follow the reset as well, not just the stored value.
    EXPECT_EQ(UiDriver::TextOf("FxVolumeRow/Value"), "1");
}

// Each says what it would take away, and "no" takes nothing.
TEST_F(SettingsScreenTest, EachProgressResetAsksFirst) {
    PlayerProgress &progress = GameManager::Instance()->Progress();
    progress.Stats().health.SetValue(150);
    progress.Score().expirience.SetValue(650);
    // The whole progress as text, so that a change to any saved value by a declined reset shows
    // up.
    const std::string before = progress.ToText();
    const std::pair<const char *, const std::string &> resets[]{
        {"ResetScore", LocalizedStrings::reset_score_title()},
        {"ResetStats", LocalizedStrings::reset_stats_title()},
        {"ResetSkills", LocalizedStrings::reset_skills_title()},
        {"ResetLevel", LocalizedStrings::reset_level_title()},
        {"ResetEquipment", LocalizedStrings::reset_equipment_title()}};
    mouse.Click("ProgressTab");
    for (const auto &[button, title] : resets) {
        mouse.Click(button);
        EXPECT_EQ(UiDriver::TextOf("DialogTitle"), title) << button;
        mouse.Click("DialogCancel");
        // The dialog must be gone before the next round clicks another reset button.
        EXPECT_FALSE(UiDriver::CanReach("DialogCancel")) << button;
    }
    EXPECT_EQ(progress.ToText(), before);

    mouse.Click("ResetStats");
    EXPECT_THAT(UiDriver::TextOf("DialogText"), testing::HasSubstr("experience"));
    mouse.Click("DialogButton1");
    // Health goes from 150 back to 100, while the experience that the question mentions stays at
    // 650.
    EXPECT_EQ(progress.Stats().health.Value(), 100);
    EXPECT_EQ(progress.Score().expirience.Value(), 650);

    // A question left open goes with the screen, which the back key closes in a level.
    mouse.Click("ResetLevel");
    // Raised on the button itself, without the mouse, while the question is still open.
    UiDriver::Find("GoBack").Require<Button>().OnClick.Raise();
    app.Frames();
    EXPECT_FALSE(UiDriver::CanReach("DialogButton1"));
}

TEST_F(SettingsScreenTest, ASliderTicksAtTheInterfaceVolumeUntilItRests) {
    mouse.Slide("UiVolume", 0.5F);
    const AudioSource &tick = UiDriver::Find("UiVolume").Require<AudioSource>();
    EXPECT_TRUE(tick.IsPlaying());
    // The tick is as loud as the value just chosen, so the slider can be heard at its own setting.
    EXPECT_NEAR(tick.volume, 0.5, 0.01);
    app.Seconds(0.3F);
    EXPECT_FALSE(tick.IsPlaying());
}

TEST_F(SettingsScreenTest, OneDebugOverlayShowsTheGamesStateEvenInAPause) {
    GameManager::Instance()->PauseGame();
    AddDebugOverlay(Scene::Get().Root()).SetActive(true);
    // Held in a Ref because the second overlay removes itself once it is activated; the Ref then
    // tests false, where a plain reference would dangle.
    const Ref<Node> second = &AddDebugOverlay(Scene::Get().Root());
    second->SetActive(true);
    EXPECT_FALSE(second);
    EXPECT_THAT(UiDriver::VisibleTexts(),
                testing::IsSupersetOf(
                    {"fps: 50", "ground:    GRASSLAND", "timescale:    0", "LocalSavingManager"}));
}

} // namespace
} // namespace lochos
