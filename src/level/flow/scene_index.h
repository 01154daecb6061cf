#pragma once

#include "engine/storage/enum_names.h"

namespace lochos {

/// The game's scenes. The numbers are their places in the list of scenes, and are saved.
enum class SceneIndex {
    START_SCREEN,
    MAIN_MENU,
    MARKET,
    LEVEL,
    LOADING_SCREEN,
    LEVEL_TUTORIAL_1,
    LEVEL_TUTORIAL_2,
    LEVEL_TUTORIAL_3,
    TESTING_LEVEL,
};

constexpr bool IsTutorial(SceneIndex index) {
    return index >= SceneIndex::LEVEL_TUTORIAL_1 && index <= SceneIndex::LEVEL_TUTORIAL_3;
}

/// True for every scene in which the squad fights.
constexpr bool IsBattle(SceneIndex index) {
    return index == SceneIndex::LEVEL || index >= SceneIndex::LEVEL_TUTORIAL_1;
}

constexpr auto EnumNames(SceneIndex) {
    using enum SceneIndex;
    return std::array{EnumName{START_SCREEN, "START_SCREEN"},
                      EnumName{MAIN_MENU, "MAIN_MENU"},
                      EnumName{MARKET, "MARKET"},
                      EnumName{LEVEL, "LEVEL"},
                      EnumName{LOADING_SCREEN, "LOADING_SCREEN"},
                      EnumName{LEVEL_TUTORIAL_1, "LEVEL_TUTORIAL_1"},
                      EnumName{LEVEL_TUTORIAL_2, "LEVEL_TUTORIAL_2"},
                      EnumName{LEVEL_TUTORIAL_3, "LEVEL_TUTORIAL_3"},
                      EnumName{TESTING_LEVEL, "TESTING_LEVEL"}};
}

} // namespace lochos
