#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace lochos {

class Image;

/// Takes the size and scale of another rectangle at its first frame, and stays in its own place.
class UISameSizeAs final : public UiComponent {
public:
    Ref<UiRect> sameSizeAs;
    /// Then takes `pivot`, which moves the edges.
    bool forceSetPivot = false;
    Vec2 pivot{1, 1};

    void SetSize();
    void OnStart() override;
};

/// Passes the presses and clicks of its node on to whatever the scene binds.
class UiEvents final : public UiComponent, public PressHandler, public ClickHandler {
public:
    Event<> OnDown;
    Event<> OnUp;
    Event<> OnClick;

    void OnPointerDown(const PointerEventData & /*event*/) override { OnDown.Raise(); }
    void OnPointerUp(const PointerEventData & /*event*/) override { OnUp.Raise(); }
    void OnPointerClick(const PointerEventData & /*event*/) override { OnClick.Raise(); }
};

/// Passes on a click with the pointer that made it.
class CustomButton final : public UiComponent, public ClickHandler {
public:
    Event<const PointerEventData &, CustomButton &> OnClick;

    void OnPointerClick(const PointerEventData &event) override { OnClick.Raise(event, *this); }
};

/// Shows one mark while the toggle on its node is on, and another while it is off.
class ToggleDoubleCheckmarks final : public Component {
public:
    Ref<Image> markToggleOn;
    Ref<Image> markToggleOff;

    void OnStart() override;

private:
    void ShowMarks(bool on);
};

/// Lets a control forbid switching off every toggle of the group on its node.
class ToggleGroupAllowSwitchOffReverse final : public Component {
public:
    void AllowSwitchOffReverce(bool allow);
};

} // namespace lochos
