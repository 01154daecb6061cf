#pragma once

#include "engine/scene/component.h"

namespace lochos {

/// Covers a level scene while the paused game builds it, and shows the builder's progress on the
/// scene's progress bar. It removes its node, which needs a CanvasGroup, once the game has run.
class LevelGeneradingProgress : public Component {
public:
    /// Seconds of real time between refreshes.
    float deltaTime = 0.01F;

    void OnAwake() override;
    void OnStart() override { StartRoutine(ShowProgress()); }

private:
    Routine ShowProgress();

    /// The game has run since the level began.
    bool _ran = false;
};

} // namespace lochos
