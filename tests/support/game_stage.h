#pragma once

#include "support/test_app.h"

namespace lochos::test {

/// An empty scene in a running game: the common services and the game manager are up, the default
/// records have been loaded, and the screen is clear. The player is signed out, so saving is local
/// and done before the call returns. Every other scene is the game's own.
class GameStage : public TestApp {
public:
    explicit GameStage(DisplayMode display = DisplayMode::Headless);

    /// Starts again on the same saves, as far as the constructor does.
    void Restart();
    /// The scene's main canvas, for the interface under test.
    static Node &Screen();

private:
    void Settle();
};

/// The stage's configuration, for a test that must act before the first frame.
AppConfig GameStageConfig(bool signedIn);

} // namespace lochos::test
