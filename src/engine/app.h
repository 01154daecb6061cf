#pragma once

#include "engine/core/app_static.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lochos {

/// All that differs between a player's run and a test's.
struct AppConfig {
    using Display = DisplayMode;

    std::string title;
    /// The key of the sprite that is the window's icon.
    std::string icon;
    std::filesystem::path dataDir;
    std::filesystem::path userDir;
    Display display = Display::Headless;
    Vec2i windowSize{1280, 720};
    bool fullscreen = false;
    /// Seeds the shared random source.
    std::uint64_t seed = 1;
    /// Each frame first waits for the worker threads, so that a seeded run repeats exactly.
    bool waitForWorkers = false;
    /// Registers the game's resources and returns its scenes. The first scene is loaded with the
    /// first frame.
    std::function<std::vector<SceneDefinition>()> setUp;
};

/// The engine, from start to quit. One exists at a time, and takes all process-wide state with it.
///
/// A frame is: input; a due change of scene; actions queued for the main thread; the fixed steps
/// that are due, each with its physics step and contacts; pointer events; OnFrame; routines;
/// OnLateFrame; deferred destruction; drawing; end-of-frame routines. New components get their
/// OnStart between any two of these.
class App : public AppPart<App> {
public:
    /// Throws with a message for the player when the game cannot start.
    explicit App(AppConfig config);
    ~App();

    const AppConfig &Config() const { return _config; }
    void SetWaitForWorkers(bool wait) { _config.waitForWorkers = wait; }

    /// Runs frames by the wall clock until Quit.
    void Run();
    /// Runs one frame that stands for so much real time.
    void Step(float realSeconds);

    /// Ends Run after this frame.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

private:
    struct Parts;

    AppConfig _config;
    std::unique_ptr<Parts> _parts;
    bool _quitting = false;
};

/// The game's data folder, found from where the program lies. Throws when there is none.
std::filesystem::path FindDataDir();

} // namespace lochos
