#pragma once

#include "engine/core/app_static.h"
#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace lochos {

class Camera;
class CanvasGroup;
class HealthBar;
class MainStatesPanel;
class MainStatsPanel;
class Squad;
class SquadWeight;

/// The panel that goes with a squad. It keeps its size on the screen at every zoom, and is hidden,
/// with its parts at rest, while panels are switched off, while it is out of view, and while its
/// squad is concealed from the player.
class SquadInfoPanel final : public Component {
public:
    /// The panel's scale for each unit of the camera's size.
    static constexpr float SCALE_PER_CAMERA_SIZE = 0.0015F;

    static inline AppStatic<Event<>> OnShowChanged;

    /// The switch for all panels, which lasts from scene to scene.
    static bool Show() { return !*_switchedOff; }
    static void SetShow(bool value);

    /// The player's squad when not set.
    Ref<Squad> squad;
    Ref<SquadWeight> squadWeight;
    Ref<MainStatesPanel> mainStatesPanel;
    Ref<HealthBar> healthBar;
    Ref<MainStatsPanel> mainStatsPanel;

    bool IsVisible() const { return Show() && inCamera && inMask; }
    void SetInCamera(bool value);
    void SetInMask(bool value);
    void Present();
    void SetScaleAndVisible();

    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override { SetScaleAndVisible(); }

private:
    bool IsConcealed() const;

    static inline AppStatic<bool> _switchedOff;
    static inline Ref<Camera> camera;

    Ref<CanvasGroup> cg;
    float orthographicSize = 0;
    bool inCamera = true;
    bool inMask = true;
};

/// A click on its node switches all squad panels off or on.
class SquadInfoShowerButton final : public Component, public ClickHandler {
public:
    /// Shown while the panels are off. May be absent.
    Ref<Node> activeIndicator;

    void OnStart() override;
    void OnPointerClick(const PointerEventData &event) override;

private:
    void ShowIndicator();
};

/// Switches the squad panels off as its scene loads, and takes its node away.
class CloseSquadPanelsOnAwake final : public Component {
public:
    void OnAwake() override;
};

} // namespace lochos
