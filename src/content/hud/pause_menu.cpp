/*
 * Builds the pause button, the window that it opens and the settings screen reached from there.
 * The toggle holds the state: PauseToggle is given the dark screen, Resume switches the toggle
 * off, and a change of its value also closes open settings.
 */
#include "content/hud/hud.h"
#include "content/hud/hud_parts.h"
#include "content/kit/kit.h"
#include "content/settings/settings_screen.h"
#include "level/flow/to_another_scene_button.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/hud/level_controls.h"

namespace lochos {

using namespace kit;

PauseControls AddPauseControls(Node &parent) {
    // Added before the toggle, so that the pause button lies over the scrim and can still be
    // pressed.
    Node &dark = AddScrim(parent, "DarkScreen", 0.55F).GetNode();
    dark.Add<CanvasGroup>().SetShown(false);

    Toggle &toggle = Place(AddRoundToggle(parent, "PauseButton", "icons/pause", CORNER_BUTTON_SIZE),
                           Align::TopLeft, CornerButtonPlace(0));
    toggle.GetNode().Add<HideTipsPanel>();
    auto &pause = toggle.GetNode().Add<PauseToggle>();
    pause.darkscreen = &dark.Require<CanvasGroup>();

    // The width is fixed at 380, and the height follows the column inside.
    Node &menu = FitContent(AddPanel(dark, "PauseMenu", {380, 0}), false, true);
    AsColumn(menu, 12, {36, 36, 28, 34});
    AddIcon(menu, "Emblem", "skin/medallion_hoplite", 150);
    AddMeander(menu);
    const auto addButton = [&menu](std::string name, std::string key, ButtonLook look,
                                   std::string_view icon) -> Button & {
        return Sized(AddButton(menu, std::move(name), Key(std::move(key)), look, icon), {0, 54});
    };
    // Only switches the toggle off, so resuming takes the same path as pressing the pause button.
    addButton("Resume", "continue_game", ButtonLook::Gold, "icons/play")
        .OnClick.Add(&toggle, [&toggle] { toggle.SetOn(false); });
    Button &settings = addButton("Settings", "settings", ButtonLook::Dark, "icons/settings");
    addButton("MainMenu", "toMainMenu", ButtonLook::Dark, "icons/home")
        .GetNode()
        .Add<ToAnotherSceneButton>(SceneIndex::MAIN_MENU, /*confirm=*/true)
        .dialogOwner = &pause;

    // The back key ends the pause even from within the settings.
    Node &settingsScreen = AddSettingsScreen(parent, settings);
    // Runs when the pause begins as well as when it ends, hence the test for an open screen. It
    // raises the click of GoBack instead of hiding the node, so whatever that button does on
    // leaving is done here too. A descendant of that name must exist.
    toggle.OnValueChanged.Add(&settingsScreen, [&settingsScreen] {
        if (settingsScreen.IsActive())
            settingsScreen.FindDescendant("GoBack")->Require<Button>().OnClick.Raise();
    });
    return {toggle.GetNode(), menu};
}

} // namespace lochos
