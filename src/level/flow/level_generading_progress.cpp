#include "level/flow/level_generading_progress.h"

#include "data/text/localized_strings.h"
#include "engine/ui/canvas_group.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"
#include "ui/dialogs/progress_indicator.h"

namespace lochos {

void LevelGeneradingProgress::OnAwake() { GetNode().Require<CanvasGroup>().alpha = 1; }

Routine LevelGeneradingProgress::ShowProgress() {
    const Ref<Ground> ground = Ground::Instance();
    if (const Ref<ProgressIndicator> bar = ProgressIndicator::Instance()) {
        bar->SetName(LocalizedStrings::resoures_loadind());
        ground->OnWorkDone.AddOnce(bar.Get(), [bar] {
            bar->SetName(LocalizedStrings::level_generading());
            bar->SetValue(0);
        });
        // The game may run for a moment only, between frames: a window that is shown again
        // resumes it, and a lesson stops it at once for its first card.
        GameManager::Instance()->OnGamePased.Add(this,
                                                 [this](bool paused, bool) { _ran |= !paused; });
        do {
            bar->SetValue(ground->Progress());
            co_await WaitRealSeconds(deltaTime);
        } while (!_ran && GameManager::Instance()->GamePaused());
    }
    GetNode().Destroy();
}

} // namespace lochos
