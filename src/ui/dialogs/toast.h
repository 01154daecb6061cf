#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

#include <string_view>

namespace lochos {

class Label;

/// A short message that slides in, stays for some real seconds and goes; a tap sends it away. A
/// new one replaces the one on the screen. Its node needs a CanvasGroup.
class Toast final : public UiComponent, public ClickHandler {
public:
    /// Each is its number of seconds.
    enum class ToastLifetime { FAST = 1, MEDIUM = 2, SLOW = 3 };

    static Toast *Instance() { return _instance; }

    Ref<Label> text;
    float floatDuration = 0.2F;
    /// How far it slides, in fractions of the screen.
    Vec2 floatShiftInPercent;
    float startAlpha = 0.5F;

    void Show(std::string_view message, ToastLifetime lifetime = ToastLifetime::MEDIUM);
    void Hide() { GetNode().SetActive(false); }

    void OnAwake() override;
    void OnPointerClick(const PointerEventData &) override { Hide(); }

private:
    Routine Float(float lifetime);

    static inline Ref<Toast> _instance;

    /// Where it stands before it slides.
    Vec2 _rest;
};

} // namespace lochos
