/*
 * Plays the complete game through its interface: boots to the main menu, starts a new game, and
 * closes and reopens it. Each step waits for one of several possible outcomes, answers a question
 * if one came up, and then waits for the next scene. A wait that runs out throws with the name of
 * what was awaited and the current scene.
 */
#include "support/whole_game.h"

#include "content/game.h"
#include "data/progress/player_progress.h"
#include "data/wrappers/gad_wrapper.h"
#include "engine/ui/canvas_group.h"
#include "level/flow/game_manager.h"
#include "ui/effects/fade_screen.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lochos::test {
namespace {

AppConfig Configure(const ServicesOptions &services, DisplayMode display, std::uint64_t seed) {
    AppConfig config = GameConfig(services);
    config.display = display;
    config.seed = seed;
    return config;
}

void Require(bool cameAbout, std::string_view what) {
    if (!cameAbout)
        throw std::runtime_error(
            fmt::format("Waited in vain for {}, in scene {}", what, Scene::Get().Index()));
}

bool IsLoading() { return GameManager::ActiveScene() == SceneIndex::LOADING_SCREEN; }

} // namespace

WholeGame::WholeGame(const ServicesOptions &services, DisplayMode display, std::uint64_t seed)
    : TestApp(Configure(services, display, seed)) {}

void WholeGame::BootToMainMenu(const char *language) {
    // The language question may not appear, so loading counts as an end of the wait too; the
    // button is clicked only in the other case.
    Require(RunUntil([language] { return IsLoading() || UiDriver::CanReach(language); }),
            "the start screen to end");
    if (!IsLoading())
        ui.Click(language);
    WaitForScene(SceneIndex::MAIN_MENU);
}

void WholeGame::NewGameToMarket() {
    ui.Click("NewGame");
    // A saved squad brings up a question before the new game, so the answer is clicked only when
    // there is one to lose.
    if (!GameManager::Instance()->Progress().GetSquad().IsEmpty())
        ui.Click("DialogButton1");
    Require(RunUntil([] { return IsLoading() || UiDriver::CanReach("DialogButton2"); }),
            "the new game to start");
    if (!IsLoading())
        ui.Click("DialogButton2");
    WaitForScene(SceneIndex::MARKET);
}

void WholeGame::WaitForScene(SceneIndex scene) {
    const auto inView = [scene] {
        // The scene can be active while the fade still covers it, so both are checked; a click
        // before that would meet the cover.
        return GameManager::ActiveScene() == scene &&
               FadeScreen::Instance()->GetNode().Require<CanvasGroup>().alpha <= 0;
    };
    const auto advertInTheWay = [] {
        return GADWrapper::IsAdvertOpen() && UiDriver::CanReach("Advert/Close");
    };
    // An advert ends a wait early, and after it is closed the scene may still not be in view,
    // hence the loop. Each round has its own 60 seconds.
    do {
        Require(RunUntil([&] { return inView() || advertInTheWay(); }, 60),
                fmt::format("scene {}", static_cast<int>(scene)));
        if (advertInTheWay())
            ui.Click("Advert/Close");
    } while (!inView());
    Frames(2);
    if (scene == SceneIndex::MARKET)
        ui.CloseMarketHelp();
}

void WholeGame::CloseAndRestart() {
    Window::Get().RequestClose();
    // The close is only a request, so frames must run until the App is quitting; Restart then
    // destroys it and starts anew on the same user folder.
    Require(RunUntil([] { return App::Get().IsQuitting(); }), "the game to quit");
    Restart();
}

} // namespace lochos::test
