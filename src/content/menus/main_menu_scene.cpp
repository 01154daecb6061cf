/*
 * Builds the main menu: a painting with a moving fire, a column of entries on the left, service
 * buttons at the bottom right and tools for testers. BuildMainMenu adds the painting first, so
 * that the rest lies over it. The entries that lead to another scene do so through a
 * ToAnotherSceneButton on their node. AddMenu hands back the settings button because
 * AddSettingsScreen, called near the end, needs it. The toast's place is worked out from the same
 * constants as the menu and the service buttons.
 */
#include "content/battle/battle_content.h"
#include "content/common/common_scene.h"
#include "content/menus/menu_parts.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/service_screens.h"
#include "content/settings/settings_screen.h"
#include "data/wrappers/gps_wrapper.h"
#include "data/wrappers/sign_in_controls.h"
#include "engine/render/atlas.h"
#include "engine/ui/animation_player.h"
#include "level/flow/game_manager.h"
#include "level/flow/menu_buttons.h"
#include "level/flow/to_another_scene_button.h"
#include "level/tutorial/tutorial_hints.h"
#include "ui/dialogs/toast.h"
#include "ui/effects/sprite_color_aplha_blinker.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace lochos {
namespace {

using namespace kit;

constexpr float MENU_LEFT = 56;
constexpr float MENU_WIDTH = 400;
/// Between a thing of the screen and its edge, or another.
constexpr float SCREEN_MARGIN = 24;
constexpr Vec2 BUTTON_SIZE{0, 54};
constexpr float SERVICES_BOTTOM = 16;
constexpr float SERVICES_HEIGHT = 88;

/// Each tongue of the fire stretches and leans at a pace of its own. The paces are whole numbers,
/// so that the loop has no seam.
void Sway(Node &flame, float pace) {
    constexpr float LOOP_SECONDS = 6;
    auto &player = flame.Add<AnimationPlayer>();
    player.AddClip({"Sway", LOOP_SECONDS,
                    [pace](Node &node, float progress) {
                        const float turn = progress * 360 * DEG_TO_RAD;
                        // Two sines add up to between -2 and 2, so the width goes from 0.94 to
                        // 1.06 and the height from 0.86 to 1.14. Their signs are opposite: a
                        // tongue thins as it grows. A pace of 7 gives 7, 17 and 5 waves in a loop,
                        // all whole, so the end meets the start.
                        const float lick = std::sin(turn * pace) + std::sin(turn * (2 * pace + 3));
                        node.SetLocalScale({1 - 0.03F * lick, 1 + 0.07F * lick});
                        node.SetLocalRotation(3 * std::sin(turn * (pace - 2)));
                    },
                    true});
    player.Play("Sway");
}

void AddFire(Node &painting) {
    // Measured from the middle of the painting. The fire is a child of the painting, so it scales
    // with it and stays on the hearth whatever the shape of the screen.
    constexpr Vec2 HEARTH{190, -182};
    Image &glow = AddImage(painting, "FireGlow", "backdrops/fire_glow");
    Place(glow, Align::Center, HEARTH + Vec2{0, 37});

    auto &flicker = painting.Add<SpriteColorAplhaBlinker>();
    flicker.frequensy = 0.08F;
    flicker.minAlpha = 0.7F;
    flicker.allRenderers.push_back({.renderers = {&glow}});
    for (int tongue = 1; tongue <= 3; ++tongue) {
        Image &flame = AddImage(painting, "Flame", fmt::format("backdrops/flame_{}", tongue));
        // Scaling and turning go about the pivot, so the sprite's own pivot is taken and put on
        // the hearth: that point stays still while the flame moves.
        flame.GetRect().SetPivot(flame.GetSprite().Pivot());
        flame.GetRect().SetAnchoredPosition(HEARTH);
        // The three paces are 7, 9 and 11.
        Sway(flame.GetNode(), static_cast<float>(5 + 2 * tongue));
        flicker.allRenderers.push_back(
            {.renderers = {&flame}, .secondColor = Color::Hex(0xFFD9A8)});
    }
}

Button &AddEntry(Node &menu, const char *name, const char *key, std::string_view icon,
                 ButtonLook look = ButtonLook::Dark) {
    return Sized(AddButton(menu, name, kit::Key(key), look, icon), BUTTON_SIZE);
}

void AddTraining(Node &menu) {
    AddSection(menu, "Training", kit::Key("training"));
    Node &row = AddRow(menu, "Lessons", 6);
    int number = 0;
    for (const SceneIndex lesson : {SceneIndex::LEVEL_TUTORIAL_1, SceneIndex::LEVEL_TUTORIAL_2,
                                    SceneIndex::LEVEL_TUTORIAL_3}) {
        ++number;
        Button &button =
            Flexible(Sized(AddButton(row, fmt::format("Training{}", number),
                                     kit::Key(fmt::format("training_level_{}", number))),
                           {0, 48}));
        button.GetNode().Child(0).Require<Label>().SetFontSize(17);
        button.GetNode().Add<ToAnotherSceneButton>(lesson);
        button.GetNode().Add<EnableTutorialButton>();
    }
}

/// Returns the button that opens the settings.
Button &AddMenu(Node &screen) {
    Node &menu = Place(AddColumn(screen, "Menu", 10, Align::Center), Align::Left, {MENU_LEFT, 0},
                       {MENU_WIDTH, 680});
    // The icon is made without a size and then gets 400 / 2 = 200 in height.
    Sized(AddIcon(menu, "Logo", "branding/logo", 0), {0, MENU_WIDTH / 2});
    AddBox(menu, "Gap", {0, 12});

    Node &resume =
        AddEntry(menu, "Continue", "continue_game", "icons/play", ButtonLook::Gold).GetNode();
    // This entry and NewGame both lead to the market; the arguments after the scene tell them
    // apart.
    resume.Add<ToAnotherSceneButton>(SceneIndex::MARKET, false, GameManager::LOAD_SQUAD);
    menu.Add<ButtonsNewGameOrLoadInMainMenu>().buttonContinueGame = {&resume};
    AddEntry(menu, "NewGame", "new_game", "icons/in_fight", ButtonLook::Terracotta)
        .GetNode()
        .Add<ToAnotherSceneButton>(SceneIndex::MARKET, true, GameManager::NEW_GAME);

    AddBox(menu, "Gap", {0, 2});
    AddTraining(menu);
    AddBox(menu, "Gap", {0, 10});
    Button &settings = AddEntry(menu, "OpenSettings", "settings", "icons/settings");
    AddEntry(menu, "SaveAndQuit", "save_and_quit", "icons/quit")
        .GetNode()
        .Add<ButtonSaveAndQuite>();
    return settings;
}

void AddServiceButtons(Node &screen) {
    Node &row = Place(AddRow(screen, "Services", 0, Align::Right), Align::BottomRight,
                      {-SCREEN_MARGIN, SERVICES_BOTTOM}, {420, SERVICES_HEIGHT});
    auto &actions = row.Add<GPSWrapperMB>();
    // The caption is a function, not a text, as the one for SignIn depends on whether the player
    // is logged in at the time of the call.
    const auto add = [&row, &actions](const char *name, std::string_view icon,
                                      void (GPSWrapperMB::*action)(),
                                      std::function<const char *()> caption) -> Node & {
        // The button takes 58 from the top and the caption 26 from the bottom, 84 of the 88.
        Node &cell = AddBox(row, fmt::format("{}Cell", name), {124, SERVICES_HEIGHT});
        Button &button = Place(AddRoundButton(cell, name, icon, 58), Align::Top);
        button.OnClick.Add(&actions, action);
        Dock(AddServiceLabel(cell, std::move(caption), Name().Sized(16).Centered().Outlined()),
             Align::Bottom, 26);
        return button.GetNode();
    };

    add("Achievements", "icons/achievements", &GPSWrapperMB::ShowAchivementsGUI,
        [] { return "achievements"; });
    add("SavedGames", "icons/cloud", &GPSWrapperMB::ShowSavesGUI, [] { return "saved_games"; });
    Node &signIn = add("SignIn", "icons/sign_in", &GPSWrapperMB::LogInOut,
                       [] { return GPSWrapper::PlayerLoggedIn() ? "signed_in" : "sign_in"; });
    // Sits on the icon's node, not the button's, and holds a picture for each of the two states
    // that the caption tells apart.
    auto &state = signIn.FindChild("Icon")->Add<GPSLogInButton>();
    state.loggedIn = Sprite::Find("icons/profile");
    state.loggedOut = Sprite::Find("icons/sign_in");
}

void AddTesterTools(Node &root, Node &screen) {
    Node &testingLevel =
        Place(AddRoundButton(screen, "TestingLevel", "icons/map"), Align::TopRight, {-24, -24})
            .GetNode();
    testingLevel.SetActive(false);
    testingLevel.Add<ToAnotherSceneButton>(SceneIndex::TESTING_LEVEL);
    // Added to the screen rather than to the button, since the button starts inactive.
    screen.Add<GpsGOActivator>().toActivate = {&testingLevel, &AddDebugOverlay(root)};
}

void BuildMainMenu(Node &root) {
    const CommonScene scene = AddCommonScene(root);
    AddFire(AddPainting(scene.screen, "backdrops/main_menu"));
    Button &openSettings = AddMenu(scene.screen);
    AddServiceButtons(scene.screen);
    AddTesterTools(root, scene.screen);
    // In the middle of the ground between the menu and the right edge, and all the way above the
    // service buttons.
    constexpr float GROUND_LEFT = MENU_LEFT + MENU_WIDTH + SCREEN_MARGIN;
    // The ground runs from 56 + 400 + 24 = 480 to 24 short of the right edge, so its middle lies
    // (480 - 24) / 2 = 228 to the right of the screen's middle at any width. The height is 16 + 88
    // + 12 = 116, which is 12 above the service buttons.
    Place(scene.toast, Align::Bottom,
          {(GROUND_LEFT - SCREEN_MARGIN) / 2, SERVICES_BOTTOM + SERVICES_HEIGHT + 12});
    scene.toast.Require<Toast>().floatShiftInPercent = {0, 0.05F};
    AddSettingsScreen(scene.screen, openSettings);

    // It waits out of sight: a new game takes it as it is, and Continue loads the saved one into
    // it.
    PlaceSquad(BattleTemplates::PLAYER_SQUAD, &root, {-100, -100});
}

} // namespace

SceneDefinition MainMenuScene() {
    // This has to be the key given to AddPainting above, or the preload would not be for the
    // picture that the scene shows.
    return {"Main menu", BuildMainMenu, {[] { Atlas::Preload("backdrops/main_menu"); }}};
}

} // namespace lochos
