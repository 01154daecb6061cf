#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace lochos {

class CanvasGroup;

/// The cover that hides a scene while it starts or changes. Fades run in real time, start from
/// the opacity that they find, and are never cancelled. The cover stops presses from the moment it
/// begins to close until it has mostly opened again.
class FadeScreen final : public Component {
public:
    static FadeScreen *Instance() { return _instance; }

    /// Whether the cover opens by itself at its first frame.
    bool FadeOnStartScene = true;
    /// The cover has become opaque.
    Event<> OnFadeOn;
    /// The cover has become transparent.
    Event<> OnFadeOff;

    void FadeOn(float duration) { StartRoutine(Fade(duration, true)); }
    void FadeOff(float duration) { StartRoutine(Fade(duration, false)); }
    /// The opening of a scene that put it off.
    void FateOnStartScene() { FadeOff(2); }

    /// The same for any group, for as long as `owner` lasts.
    static void FadeOn(CanvasGroup &group, float duration, Component &owner,
                       std::function<void()> onFadeOn = {});
    static void FadeOff(CanvasGroup &group, float duration, Component &owner,
                        std::function<void()> onFadeOff = {});

    void OnAwake() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    Routine Fade(float duration, bool fade);
    static Routine StaticFade(float duration, bool fade, Ref<CanvasGroup> group,
                              std::function<void()> onEnd);

    static inline Ref<FadeScreen> _instance;

    Ref<CanvasGroup> cg;
    bool _closing = false;
};

} // namespace lochos
