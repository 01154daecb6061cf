/*
 * Starts the real game configuration with its first scene replaced by a nearly empty one, then
 * runs it until the saves are loaded and the opening is over. The constructor and Restart both end
 * in Settle, so tests begin from the same state.
 */
#include "support/game_stage.h"

#include "content/common/common_scene.h"
#include "content/game.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/toast.h"

#include <gtest/gtest.h>

namespace lochos::test {
namespace {

Ref<Node> screen;

void BuildStage(Node &root) { screen = &AddCommonScene(root).screen; }

AppConfig StageOn(DisplayMode display) {
    AppConfig config = GameStageConfig(false);
    config.display = display;
    return config;
}

} // namespace

AppConfig GameStageConfig(bool signedIn) {
    AppConfig config = GameConfig({.profileDir = {}, .offline = !signedIn});
    // Captures a copy of the game's own set-up before the member is overwritten. The other scenes
    // still come from it.
    config.setUp = [setUp = config.setUp] {
        std::vector<SceneDefinition> scenes = setUp();
        scenes.front() = {"Stage", BuildStage};
        return scenes;
    };
    return config;
}

GameStage::GameStage(DisplayMode display) : TestApp(StageOn(display)) { Settle(); }

void GameStage::Restart() {
    TestApp::Restart();
    Settle();
}

Node &GameStage::Screen() { return *screen; }

void GameStage::Settle() {
    const auto loaded = [] {
        return GameManager::Instance() && GameManager::Instance()->SavesLoaded();
    };
    // On failure this leaves only Settle, and the constructor still finishes.
    ASSERT_TRUE(RunUntil(loaded));
    Seconds(2.1F); // The opening fade.
    Toast::Instance()->Hide();
}

} // namespace lochos::test
