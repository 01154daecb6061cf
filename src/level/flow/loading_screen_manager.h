#pragma once

#include "engine/core/app_static.h"
#include "engine/scene/component.h"
#include "level/flow/scene_index.h"

namespace lochos {

/// Runs the loading scene, through which every change of scene passes: it prepares the next scene
/// in the background, and stays long enough not to be a flicker.
class LoadingScreenManager : public Component {
public:
    /// The scene to load.
    static SceneIndex &NextLevel() { return *_nextLevel; }
    /// The scene of the last completed change.
    static SceneIndex &CurrentLenel() { return *_currentLevel; }

    /// In seconds of real time.
    float granteeMinimemTimeToLoad = 2;

    void OnAwake() override;
    void OnStart() override;

private:
    Routine Load(SceneIndex next);

    static inline AppStatic<SceneIndex> _nextLevel;
    static inline AppStatic<SceneIndex> _currentLevel;
    static inline Ref<LoadingScreenManager> instance;
};

} // namespace lochos
