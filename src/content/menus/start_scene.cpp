/*
 * Assembles the first scene from two layers: a language panel on a dark ground, and above it a
 * logo that fades out after a short animation. The logo's clip drives scale and opacity from a
 * single progress value and tells StartScreenLogo when it has ended. Choosing a language on the
 * panel sets it in the settings, calls the saver and then loads the main menu.
 */
#include "content/common/common_scene.h"
#include "content/menus/menu_parts.h"
#include "content/menus/menu_scenes.h"
#include "data/settings/settings.h"
#include "data/text/language_choosers.h"
#include "data/wrappers/analytics_wrapper.h"
#include "engine/ui/animation_player.h"
#include "level/flow/game_manager.h"
#include "level/flow/menu_buttons.h"
#include "level/flow/start_screen_logo.h"

namespace lochos {
namespace {

using namespace kit;

constexpr float LOGO_SECONDS = 2;
/// The share of that time in which the logo melts away.
constexpr float LOGO_FADE = 0.15F;

void AddDarkGround(Node &node) {
    AddScrim(node, "Ground", 1);
    Sized(AddImage(node, "Glow", "skin/glow", TERRACOTTA.WithAlpha(0.22F)), {1300, 760});
    Dock(AddMeander(node), Align::Top, 12, {.top = 28});
    Dock(AddMeander(node), Align::Bottom, 12, {.bottom = 28});
}

void AddLanguage(Node &row, ButtonSavePlayerData &saver, const char *name, const char *ownName,
                 LanguageCode language, std::string_view flag) {
    Button &button = Sized(AddButton(row, name, ownName), {250, 176});
    // The button already holds its caption when the flag is added, so the reversed order puts the
    // flag above the text.
    AsColumn(button, 14, Padding::All(18), Align::Center).EditRules().reversed = true;

    auto &chooser = button.GetNode().Add<SetLanguageButton>();
    chooser.language = language;
    chooser.ico = Sprite::Find(flag);
    chooser.image = &AddIcon(button, "Flag", flag, 88);

    // The language is set and the saver called before the menu loads, so the choice is in place by
    // then. Both language buttons share the one saver on the panel.
    button.OnClick.Add(&saver, [&saver, language] {
        GameManager::Instance()->GetSettings().commonSettings.language = language;
        saver.ResetSettingsTempValuesAndSaveSettings();
        GameManager::Instance()->LoadMainMenu();
    });
}

/// No language has been chosen yet, so it speaks both.
void AddLanguagePanel(Node &screen) {
    Place(AddIcon(screen, "LanguageLogo", "branding/logo", 400), Align::Center, {0, 190});
    Node &panel = Place(AddPanel(screen, "LanguagePanel"), Align::Center, {0, -100}, {620, 340});
    panel.Add<SelectLanguageFirstTime>();
    AsColumn(panel, 18, Padding::All(36), Align::Center);
    AddLabel(panel, "Title", "Language · Язык", Title());
    AddMeander(panel);

    auto &saver = panel.Add<ButtonSavePlayerData>();
    Node &row = AddRow(panel, "Languages", 24, Align::Center);
    AddLanguage(row, saver, "English", "English", Localization::ENGLISH, "skin/flag_english");
    AddLanguage(row, saver, "Russian", "Русский", Localization::RUSSIAN, "skin/flag_russian");
}

// Brings its own copy of the dark ground, equal to the one behind the panel, so that the ground
// seems to stay still while the logo fades. The clip may hold references because emblem, ending
// and group all live on the logo or below it, as does the player.
void AddLogo(Node &screen) {
    Node &logo = Stretch(AddBox(screen, "Logo"));
    AddDarkGround(logo);
    Node &emblem = AddImage(logo, "Emblem", "branding/logo").GetNode();
    auto &ending = logo.Add<StartScreenLogo>();
    auto &group = logo.Add<CanvasGroup>();

    auto &player = logo.Add<AnimationPlayer>();
    player.AddClip({"Logo", LOGO_SECONDS, [&emblem, &ending, &group](Node &, float progress) {
                        // Eases out: halfway through, progress * (2 - progress) is 0.75, which
                        // gives a scale of 0.98.
                        const float scale = Lerp(0.92F, 1.0F, progress * (2 - progress));
                        emblem.SetLocalScale({scale, scale});
                        // The fade takes the last 0.3 of the 2 seconds: alpha is 1 at progress
                        // 0.85, 0.5 at 0.925 and 0 at the end.
                        group.alpha = InverseLerp(1, 1 - LOGO_FADE, progress);
                        if (progress >= 1)
                            ending._StartScreenLogoAnimationEnd();
                    }});
    player.Play("Logo");
}

void BuildStartScene(Node &root) {
    const CommonScene scene = AddCommonScene(root);
    root.AddChild("Analytics").Add<AnalyticsInitializator>();
    OpenSceneWithin(root, 0.5F);
    AddDarkGround(scene.screen);
    AddLanguagePanel(scene.screen);
    // Added last so that it lies over the language panel.
    AddLogo(scene.screen);
}

} // namespace

SceneDefinition StartScene() { return {"Start screen", BuildStartScene}; }

} // namespace lochos
