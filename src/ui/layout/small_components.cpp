/*
 * Small components that pass a state or an event from one control to another. UISameSizeAs copies
 * a rectangle as it starts, once the canvases have updated. CustomButton hands its clicks to
 * listeners known by key. The toggle helpers turn a flag into visible marks or a group rule.
 */
#include "ui/layout/small_components.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace lochos {

void UISameSizeAs::OnStart() {
    Canvas::UpdateAll();
    SetSize();
}

void UISameSizeAs::SetSize() {
    GetNode().SetLocalScale(sameSizeAs->GetNode().LocalScale());
    GetRect().SetSize(sameSizeAs->Size());
    if (forceSetPivot)
        GetRect().SetPivot(pivot);
}

int CustomButton::ClickEvent::Add(Listener listener) {
    const std::scoped_lock lock(_guard);
    // Keys start at 1 and are not given out again after Remove.
    _listeners.emplace_back(++_lastKey, std::move(listener));
    return _lastKey;
}

void CustomButton::ClickEvent::Remove(int key) {
    const std::scoped_lock lock(_guard);
    std::erase_if(_listeners, [key](const auto &listener) { return listener.first == key; });
}

void CustomButton::ClickEvent::Raise(const PointerEventData &event, CustomButton &button) const {
    std::vector<std::pair<int, Listener>> listeners;
    {
        const std::scoped_lock lock(_guard);
        // Listeners run from a copy, as one that calls Add or Remove would otherwise lock the same
        // non-recursive mutex twice. One removed during the raise may still be called.
        listeners = _listeners;
    }
    for (const auto &[key, listener] : listeners)
        listener(event, button);
}

void ToggleDoubleCheckmarks::OnStart() {
    auto &toggle = GetNode().Require<Toggle>();
    toggle.OnShow.Add(this, &ToggleDoubleCheckmarks::ShowMarks);
    ShowMarks(toggle.IsOn());
}

void ToggleDoubleCheckmarks::ShowMarks(bool on) {
    markToggleOn->GetNode().SetActive(on);
    markToggleOff->GetNode().SetActive(!on);
}

void ToggleGroupAllowSwitchOffReverse::AllowSwitchOffReverce(bool allow) {
    GetNode().Require<ToggleGroup>().allowSwitchOff = !allow;
}

} // namespace lochos
