#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace lochos {

/// The logo of the start screen, whose end lets the game go on to the main menu.
class StartScreenLogo : public Component {
public:
    static StartScreenLogo *Instance() { return _instance; }

    Event<> OnLogoEnded;

    bool LogoEnded() const { return _ended; }
    /// For the logo's animation, when it ends.
    void _StartScreenLogoAnimationEnd() { // NOLINT(*-reserved-identifier)
        GetNode().SetActive(false);
        _ended = true;
        OnLogoEnded.Raise();
    }

    void OnAwake() override { _instance = this; }

private:
    static inline Ref<StartScreenLogo> _instance;

    bool _ended = false;
};

} // namespace lochos
