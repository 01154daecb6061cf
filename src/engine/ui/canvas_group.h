#pragma once

#include "engine/ui/ui_rect.h"

namespace lochos {

/// Fades, locks or opens to the pointer everything on its node and below. Nested groups combine.
class CanvasGroup final : public UiComponent {
public:
    /// Opacity alone: what is invisible still catches the pointer.
    float alpha = 1;
    /// When false, controls are greyed and ignore the pointer. Other handlers still hear it.
    bool interactable = true;
    /// When false, the pointer passes through to what lies beneath.
    bool catchesPointer = true;

    /// Opaque and catching the pointer, or neither.
    void SetShown(bool shown) {
        alpha = shown ? 1 : 0;
        catchesPointer = shown;
    }
};

/// Cuts off the drawing and the hit test of its node's children at the node's rectangle.
class ClipMask final : public UiComponent {};

} // namespace lochos
