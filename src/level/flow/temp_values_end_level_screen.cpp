/*
 * Shows what a won level brought and then makes it the player's. OnAwake hides the screen and its
 * panels, and Show pauses the game, fills the panels from the temporary values and fades them in.
 * Those values are applied only when the fade ends, and OnFrame keeps the pause from then on as
 * well as during it.
 */
#include "level/flow/temp_values_end_level_screen.h"

#include "data/progress/player_progress.h"
#include "data/text/localized_strings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "screens/market/allowed_equipmant_panel.h"
#include "screens/market/score_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/effects/fade_screen.h"

namespace lochos {

namespace {

constexpr float FADE_SECONDS = 0.2F;

} // namespace

void TempValuesEndLevelScreen::OnAwake() {
    _instance = this;
    cg = &GetNode().Require<CanvasGroup>();
    cg->SetShown(false);
    SetPanelsActive(false);
}

// Called from OnAwake too, so both panels must be assigned before this component awakes.
void TempValuesEndLevelScreen::SetPanelsActive(bool active) {
    score->GetNode().SetActive(active);
    equipment->GetNode().SetActive(active);
}

void TempValuesEndLevelScreen::Show() {
    GameManager &game = *GameManager::Instance();
    // Turns on the guard in OnFrame; nothing here turns it off again, so the pause lasts as long
    // as the screen.
    _shown = true;
    TipsPanel::HideAny();
    SetPanelsActive(true);
    game.PauseGame(true);

    // The game has just been paused, so the score must not count on scaled time.
    score->Reset(/*asTempValues=*/true, /*scaledTime=*/false, /*setStartValuesWithDelay=*/true,
                 /*subscribeToEvents=*/false);
    score->popUpTextSpeed = {0.5F, -1};
    score->popUpTextLifetime = 1.5F;
    equipment->Reset(/*asTempValues=*/true);
    // Chosen while the finds are still temporary, since the end of the fade applies them.
    textEquipmantTooltip->SetText(
        game.Progress().GetEquipment().TempAllowedEquipmentIdCopy().empty()
            ? LocalizedStrings::allowed_equipmant_none_tooltip()
            : LocalizedStrings::allowed_equipmant_tooltip());

    FadeScreen::FadeOn(*cg, FADE_SECONDS, *this, [this] {
        cg->catchesPointer = true;
        GameManager::Instance()->ApplyPlayerTempProgressValues();
    });
}

void TempValuesEndLevelScreen::OnFrame() {
    // The back key would let the battle go on unseen, and a death in it would wipe the saved squad.
    if (_shown && !GameManager::Instance()->GamePaused())
        GameManager::Instance()->PauseGame(false);
}

} // namespace lochos
