/*
 * Changes the alpha of a CanvasGroup frame by frame, for the scene's cover and, through the static
 * calls, for other groups. All fades run through StaticFade, but only the cover's own set _closing
 * and raise the events.
 */
#include "ui/effects/fade_screen.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace lochos {
namespace {

/// Below this opacity the player can see what he presses.
constexpr float SEE_THROUGH = 0.75F;

} // namespace

void FadeScreen::OnAwake() {
    _instance = this;
    cg = &GetNode().Require<CanvasGroup>();
    cg->SetShown(true);
}

void FadeScreen::OnStart() {
    if (FadeOnStartScene)
        FateOnStartScene();
}

void FadeScreen::OnLateFrame() { cg->catchesPointer = _closing || cg->alpha > SEE_THROUGH; }

void FadeScreen::FadeOn(CanvasGroup &group, float duration, Component &owner,
                        std::function<void()> onFadeOn) {
    owner.StartRoutine(StaticFade(duration, true, &group, std::move(onFadeOn)));
}

void FadeScreen::FadeOff(CanvasGroup &group, float duration, Component &owner,
                         std::function<void()> onFadeOff) {
    owner.StartRoutine(StaticFade(duration, false, &group, std::move(onFadeOff)));
}

Routine FadeScreen::Fade(float duration, bool fade) {
    _closing = fade;
    // Fade is no coroutine itself, so presses are caught from the call on. An opening fade leaves
    // the flag to OnLateFrame.
    cg->catchesPointer |= fade;
    return StaticFade(duration, fade, cg, [this, fade] { (fade ? OnFadeOn : OnFadeOff).Raise(); });
}

Routine FadeScreen::StaticFade(float duration, bool fade, Ref<CanvasGroup> group,
                               std::function<void()> onEnd) {
    for (float time = 0; time < duration;) {
        const float delta = Time::RealDelta();
        time += delta;
        group->alpha = Clamp01(group->alpha + (fade ? delta : -delta) / duration);
        co_await NextFrame();
    }
    // Gives the exact end value, even when a duration of 0 skips the loop.
    group->alpha = fade ? 1 : 0;
    if (onEnd)
        onEnd();
}

} // namespace lochos
