/*
 * Counts presses and hovers, and works out state and shade from the counts and locks whenever
 * asked, with nothing stored to go stale.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"

namespace lochos {

bool Control::IsUsable() const {
    // Starts at the control's own node, so a group there locks it too.
    for (const Node *node = &GetNode(); node; node = node->Parent())
        if (const auto *group = node->Get<CanvasGroup>(); group && !group->interactable)
            return false;
    return _interactable;
}

Control::State Control::GetState() const {
    // The order is the precedence: a locked control is disabled even while held.
    if (!IsUsable())
        return State::Disabled;
    if (_presses > 0)
        return State::Pressed;
    return _hovers > 0 ? State::Hovered : State::Normal;
}

Color Control::Shade() const {
    switch (GetState()) {
    case State::Hovered:
        return shades.hovered;
    case State::Pressed:
        return shades.pressed;
    case State::Disabled:
        return shades.disabled;
    case State::Normal:
        break;
    }
    return Colors::WHITE;
}

void Control::OnDisable() { _presses = _hovers = 0; }

void Control::OnPointerDown(const PointerEventData & /*event*/) { ++_presses; }

void Control::OnPointerUp(const PointerEventData & /*event*/) {
    // Stops at 0, since OnDisable may have cleared the count between press and release.
    _presses = std::max(_presses - 1, 0);
}

void Control::OnPointerEnter(const PointerEventData & /*event*/) { ++_hovers; }

void Control::OnPointerExit(const PointerEventData & /*event*/) {
    _hovers = std::max(_hovers - 1, 0);
}

void Button::OnPointerClick(const PointerEventData & /*event*/) {
    if (!IsUsable())
        return;
    OnUsed.Raise();
    // Comes last, as a listener may destroy this button: the drop-down's overlay does.
    OnClick.Raise();
}

} // namespace lochos
