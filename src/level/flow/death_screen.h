#pragma once

#include "engine/scene/component.h"

namespace lochos {

class CanvasGroup;

/// Fades in when the player's squad has lost its last soldier. Of all that the level brought, the
/// player keeps the experience. Its node needs a CanvasGroup.
class DeathScreen final : public Component {
public:
    /// Optional, and switched off until then: a score panel here would float its changes over the
    /// battle.
    Ref<Node> details;

    void OnStart() override;
    void OnFrame() override;

private:
    void Show();

    Ref<CanvasGroup> cg;
    /// Once it has faded in, the level stays paused behind it.
    bool _paused = false;
};

} // namespace lochos
