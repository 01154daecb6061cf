/*
 * Loads the next scene in the background behind a progress bar, and activates it once the load is
 * ready, the minimum time is over and no error is left unread.
 */
#include "level/flow/loading_screen_manager.h"

#include "data/text/localized_strings.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/progress_indicator.h"

namespace lochos {

void LoadingScreenManager::OnAwake() {
    if (instance) {
        SetEnabled(false);
        GetNode().Destroy();
    } else {
        instance = this;
    }
}

void LoadingScreenManager::OnStart() { StartRoutine(Load(NextLevel())); }

Routine LoadingScreenManager::Load(SceneIndex next) {
    const std::shared_ptr<SceneLoad> load = Scene::Get().LoadInBackground(static_cast<int>(next));
    load->allowActivation = false;
    const Ref<ProgressIndicator> bar = ProgressIndicator::Instance();
    bar->SetName(LocalizedStrings::loading());
    bar->SetValue(0);

    // Both conditions must be met: with a minimum of 2 seconds, a load that is ready after 0.5
    // still waits, and a slower one sets the length itself.
    for (float elapsed = 0; load->progress < SceneLoad::READY || elapsed < granteeMinimemTimeToLoad;
         elapsed += Time::RealDelta()) {
        co_await NextFrame();
        bar->SetValue(load->progress);
    }
    bar->SetValue(1);
    // The scene is still held back here, so an error is not swept away by the change before it is
    // read.
    while (GameManager::Instance()->HasUnreadError())
        co_await NextFrame();
    load->allowActivation = true;
    CurrentLenel() = next;
}

} // namespace lochos
