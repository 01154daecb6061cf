#pragma once

#include "level/flow/scene_index.h"
#include "services/services.h"
#include "support/test_app.h"
#include "support/ui_driver.h"

namespace lochos::test {

/// The real game from its start screen on, played by pointer alone. Whatever does not come about
/// throws, which fails the test.
class WholeGame : public TestApp {
public:
    explicit WholeGame(const ServicesOptions &services = {},
                       DisplayMode display = DisplayMode::Headless, std::uint64_t seed = 1);

    UiDriver ui{*this};

    /// From a fresh start; answers the question of language, if it is asked, with that button.
    void BootToMainMenu(const char *language = "English");
    /// From the main menu: agrees to lose a saved squad, and declines the training.
    void NewGameToMarket();
    /// Runs until the scene is shown, built and no longer covered by its fade. Closes an
    /// advert on the way.
    void WaitForScene(SceneIndex scene);
    /// Closes the window, waits for the game to save and quit, and starts it again.
    void CloseAndRestart();
};

} // namespace lochos::test
