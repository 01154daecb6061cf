#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace lochos {

/// The base of what the player operates. It follows the pointer, and its canvas shades the node and
/// all below it to show whether it is hovered, pressed or disabled.
class Control : public UiComponent, public PressHandler, public HoverHandler {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };

    /// Multiplies the colours of the control in each state; above 1 brightens.
    struct Shades {
        Color hovered{1.25F, 1.25F, 1.25F, 1};
        Color pressed{0.8F, 0.8F, 0.8F, 1};
        Color disabled{0.55F, 0.55F, 0.55F, 0.8F};
        /// How far it is drawn below its place while pressed.
        float pressDepth = 0;
    };
    Shades shades;
    /// The player has worked a button, toggle or drop-down, which is about to act.
    Event<> OnUsed;

    /// The control's own switch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its own switch is on, and no canvas group above it locks it.
    bool IsUsable() const;
    State GetState() const;
    /// The shade of the present state.
    Color Shade() const;

    void OnDisable() override;
    void OnPointerDown(const PointerEventData &event) override;
    void OnPointerUp(const PointerEventData &event) override;
    void OnPointerEnter(const PointerEventData &event) override;
    void OnPointerExit(const PointerEventData &event) override;

private:
    int _presses = 0;
    int _hovers = 0;
    bool _interactable = true;
};

class Button final : public Control, public ClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEventData &event) override;
};

} // namespace lochos
