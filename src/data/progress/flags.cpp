#include "data/progress/flags.h"

#include <algorithm>

namespace lochos {

void DSFlags::Merge(const DSFlags &other) {
    isDefaultLanguageNotSelected.Merge(other.isDefaultLanguageNotSelected);
    isTrainingStartedAtLeastOnce.Merge(other.isTrainingStartedAtLeastOnce);
    isTutorialCompleted.Merge(other.isTutorialCompleted);
    avalaibleTutorialLevel = std::max(avalaibleTutorialLevel, other.avalaibleTutorialLevel);
}

void DSFlags::AfterRead() {
    avalaibleTutorialLevel = std::clamp(avalaibleTutorialLevel, SceneIndex::LEVEL_TUTORIAL_1,
                                        SceneIndex::LEVEL_TUTORIAL_3);
}

} // namespace lochos
