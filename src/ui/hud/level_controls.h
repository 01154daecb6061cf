#pragma once

#include "engine/ui/pointer.h"

namespace lochos {

class CanvasGroup;
class Toggle;

/// Keeps the toggle on its node and the game's pause in step, and darkens the level meanwhile.
class PauseToggle final : public Component {
public:
    /// Covers the screen, and keeps the pointer off the level while it is shown.
    Ref<CanvasGroup> darkscreen;

    void OnAwake() override;
    void OnStart() override;

private:
    void Instance_OnGamePased(bool pause, bool showMenu);
    void onValChanged(bool newVal);

    Ref<Toggle> t;
};

/// Makes the slider on its node zoom the main camera.
class ScaleSlider final : public Component {
public:
    void OnStart() override;
};

/// Shows the health of the player's soldiers while its node is pressed, and a little longer.
class ShowAllyUnitsHp final : public Component, public PressHandler {
public:
    /// Seconds of game time from the release.
    float duration = 1.5F;

    void OnPointerDown(const PointerEventData &event) override;
    void OnPointerUp(const PointerEventData &event) override;

private:
    RoutineHandle lasCocoutine;
};

/// Shows the CanvasGroup of its node only while another node has a child that is switched on: a
/// tray goes with its last button.
class HideWhenEmpty final : public Component {
public:
    Ref<Node> holder;

    void OnLateFrame() override;
};

} // namespace lochos
