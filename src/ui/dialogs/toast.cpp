/*
 * Shows one message at a time: Show fills and lays out the node, then Float slides it while its
 * opacity rises, holds it and hides it.
 */
#include "ui/dialogs/toast.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace lochos {

void Toast::OnAwake() {
    _instance = this;
    // Taken once, before any slide, so that repeated toasts do not drift further each time.
    _rest = GetRect().AnchoredPosition();
    Hide();
}

void Toast::Show(std::string_view message, ToastLifetime lifetime) {
    Hide();
    text->SetText(message);
    GetNode().SetActive(true);
    GetRect().RebuildLayout();
    StartRoutine(Float(static_cast<float>(lifetime)));
}

Routine Toast::Float(float lifetime) {
    // In canvas units, so that it is the same share of any screen.
    const Vec2 shift = floatShiftInPercent * Screen::Size() / Canvas::Of(GetNode())->ScaleFactor();
    float age = Time::RealDelta();
    while (age <= lifetime) {
        // With a duration of 0.2, an age of 0.1 gives 0.5; a duration of 0 gives 1 without
        // dividing.
        const float arrived = age < floatDuration ? age / floatDuration : 1;
        GetRect().SetAnchoredPosition(_rest + shift * arrived);
        GetNode().Require<CanvasGroup>().alpha = Lerp(startAlpha, 1.0F, arrived);
        co_await NextFrame();
        age += Time::RealDelta();
    }
    Hide();
}

} // namespace lochos
