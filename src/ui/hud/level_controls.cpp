/*
 * Small components that tie controls of the level's interface to the game. The pause works both
 * ways: the toggle's changes go to GameManager, and GameManager's event sets the toggle. The
 * health display is switched on by a press and off by a delayed routine, whose handle lets the
 * next press cancel it.
 */
#include "ui/hud/level_controls.h"

#include "battle/orders/camera_controller.h"
#include "battle/squad/squad.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/dialog_box.h"

#include <algorithm>

namespace lochos {
namespace {

Routine StopDrawing(Ref<Squad> squad, float duration) {
    co_await WaitSeconds(duration);
    squad->SetDrawUnitHp(false);
}

} // namespace

void PauseToggle::OnAwake() {
    t = &GetNode().Require<Toggle>();
    GameManager::Instance()->OnGamePased.Add(this, &PauseToggle::Instance_OnGamePased);
}

void PauseToggle::OnStart() {
    darkscreen->SetShown(false);
    t->OnValueChanged.Add(this, &PauseToggle::onValChanged);
}

void PauseToggle::onValChanged(bool newVal) {
    darkscreen->SetShown(newVal);
    // Resuming closes the open dialog only if this toggle owns it; one opened by something else
    // stays.
    if (DialogBox *dialog = DialogBox::Instance();
        !newVal && dialog->Showned() && dialog->Owner() == this)
        dialog->Hide();
    GameManager::Instance()->SetPauseGame(newVal, true);
}

void PauseToggle::Instance_OnGamePased(bool pause, bool showMenu) {
    // A pause without the menu leaves the toggle and the dark screen as they are.
    if (!t || !showMenu)
        return;
    t->SetOn(pause);
    darkscreen->catchesPointer = pause;
}

void ScaleSlider::OnStart() {
    GetNode().Require<Slider>().OnValueChanged.Add(
        &Camera::Main()->GetNode().Require<CameraController>(),
        &CameraController::OnScrolbarValueChanged);
}

void ShowAllyUnitsHp::OnPointerDown(const PointerEventData & /*event*/) {
    // A hide still pending from the last release would otherwise cut this press short.
    lasCocoutine.Stop();
    if (Squad *squad = Squad::playerSquadInstance; squad && !squad->DrawUnitHp())
        squad->SetDrawUnitHp(true);
}

void ShowAllyUnitsHp::OnPointerUp(const PointerEventData & /*event*/) {
    lasCocoutine.Stop();
    // The squad runs it, because it outlives this button.
    if (Squad *squad = Squad::playerSquadInstance)
        lasCocoutine = squad->StartRoutine(StopDrawing(squad, duration));
}

void HideWhenEmpty::OnLateFrame() {
    // A child already doomed may still be in the list, so it is not counted.
    GetNode().Require<CanvasGroup>().SetShown(
        std::ranges::any_of(holder->Children(), [](const Node *child) {
            return child->IsActive() && !child->IsDoomed();
        }));
}

} // namespace lochos
