#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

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

/// Passes on a click with the pointer that made it. Its listeners may come and go from any thread.
class CustomButton final : public UiComponent, public ClickHandler {
public:
    /// The listeners of the click, which any thread may change while the button raises it.
    class ClickEvent {
    public:
        using Listener = std::function<void(const PointerEventData &, CustomButton &)>;

        /// Returns the key that removes it.
        int Add(Listener listener);
        void Remove(int key);
        /// Calls those that were there as it began, outside the lock.
        void Raise(const PointerEventData &event, CustomButton &button) const;

    private:
        mutable std::mutex _guard;
        std::vector<std::pair<int, Listener>> _listeners;
        int _lastKey = 0;
    };

    ClickEvent OnClick;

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
