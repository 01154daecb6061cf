/*
 * Turns clicks in the menus into calls on the game manager, its settings, the fade and the dialog.
 * The handlers that need the manager reach it through Game(), which dereferences the instance, so
 * the manager must exist before they run. Quitting has two ways in, the button and the back key,
 * and both end in QuitApp.
 */
#include "level/flow/menu_buttons.h"

#include "data/progress/player_progress.h"
#include "data/settings/settings.h"
#include "engine/ui/control.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/effects/fade_screen.h"

namespace lochos {
namespace {

GameManager &Game() { return *GameManager::Instance(); }

// Gives the game the language that the settings hold now, so that one tried out and then dropped
// does not stay on screen.
void ShowSettingsLanguage() { Game().SetLanguage(Game().GetSettings().commonSettings.language); }

} // namespace

void MainMenu::OnPlay() {
    constexpr float FADE_SECONDS = 0.5F;
    // Subscribed before the fade starts and for one raise only, so that a later fade does not load
    // a level again.
    FadeScreen::Instance()->OnFadeOn.AddOnce(&Game(), &GameManager::LoadNextLevel);
    FadeScreen::Instance()->FadeOn(FADE_SECONDS);
}

void ButtonsNewGameOrLoadInMainMenu::Refresh() {
    for (Node *button : buttonContinueGame)
        if (button)
            button->SetActive(!Game().Progress().GetSquad().IsEmpty());
}

void ButtonSaveAndQuite::OnAwake() {
    GetNode().Require<Button>().OnClick.Add(this, &ButtonSaveAndQuite::QuitApp);
    Game().OnBackButtonPressed.Add(this, [this] {
        // It must not replace a question that waits, behind a black screen, for its answer.
        if (!DialogBox::Instance()->Showned())
            QuitApp();
    });
}

void ButtonSaveAndQuite::QuitApp() const {
    if (!needConfirm) {
        Game().SaveAndQuit();
        return;
    }
    // Only the "yes" button saves and quits; this call returns with the question still open.
    DialogBox::Instance()
        ->SetTitle(LocalizedStrings::save_and_quit_title())
        .SetText(LocalizedStrings::save_and_quit_assert(), false)
        .AddButton(LocalizedStrings::yes(), [] { Game().SaveAndQuit(); })
        .AddCancelButton(LocalizedStrings::no())
        .Show(nullptr);
}

void ButtonSavePlayerData::AllpySettingsTempValues() {
    Game().GetSettings().UndoSettingsChanges();
    ShowSettingsLanguage();
}

void ButtonSavePlayerData::ResetSettingsTempValues() {
    Game().GetSettings().RecordSettings();
    ShowSettingsLanguage();
}

void ButtonSavePlayerData::SaveSettings() { Game().GetSettings().Save(); }

// The undo must come first, so that the save writes the settings without the dropped changes.
void ButtonSavePlayerData::AllpySettingsTempValuesAndSaveSettings() {
    AllpySettingsTempValues();
    SaveSettings();
}

void ButtonSavePlayerData::ResetSettingsTempValuesAndSaveSettings() {
    ResetSettingsTempValues();
    SaveSettings();
}

void ButtonSavePlayerData::SaveProgress() { Game().SaveProgress(); }

void ButtonSavePlayerData::SaveAll() { Game().SaveAll(); }

// Raises the button's own event, so whatever is subscribed to a real click runs here too.
void InvokeButtonClick::Invoke() const { GetNode().Require<Button>().OnClick.Raise(); }

} // namespace lochos
