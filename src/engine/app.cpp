/*
 * Builds the engine's parts and runs the game frame by frame over them. Run measures wall-clock
 * time and hands it to Step, which takes the parts through one fixed order and reaches the game's
 * own code through the scene, the dispatcher and the routines. Parts are made in the order of
 * their declaration, so moving a member changes both start and shutdown. FindDataDir stands apart
 * and only looks for a folder on disk.
 */
#include "engine/app.h"

#include "engine/audio/mixer.h"
#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/worker_pool.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

#include <chrono>
#include <optional>
#include <stdexcept>

namespace lochos {

/// In the order they are made; they go in reverse.
struct App::Parts {
    static constexpr unsigned WORKER_THREADS = 2;

    explicit Parts(const AppConfig &config)
        : userDirLock(config.userDir), preferences(config.userDir / "prefs"),
          resources(config.dataDir), window({config.display, config.title, config.windowSize.x,
                                             config.windowSize.y, config.fullscreen}),
          mixer(config.dataDir / "audio", config.display == DisplayMode::Window) {}

    ~Parts() {
        // Last callbacks may still use every part, and jobs whatever the game keeps in statics.
        scene.Close();
        workers.reset();
        Log::DeliverQueued();
        scene.FreeDead();
        // Follows the last callbacks, since a game static used after its reset would be made
        // afresh and carried over into the next App.
        detail::AppStaticBase::ResetAll();
    }

    void Draw() {
        // Only a window's frames fall between the fixed steps.
        const bool smooth = window.Mode() == DisplayMode::Window;
        if (smooth)
            physics.BeginDrawing(Time::StepFraction());
        Guarded("while drawing", [this] { renderer.EndFrame(); });
        if (smooth)
            physics.EndDrawing();
    }

    /// First, so that a second copy of the game goes before it has touched anything.
    FolderLock userDirLock;
    Preferences preferences;
    Resources resources;
    Window window;
    // Built from the window, so it must be declared after it.
    Renderer renderer{window};
    Mixer mixer;
    PhysicsWorld physics;
    MainThreadDispatcher dispatcher;
    RoutineScheduler routines;
    PointerRouter pointers;
    Scene scene;
    // Optional, so that the destructor can end the pool while the other parts still exist.
    std::optional<WorkerPool> workers{std::in_place, WORKER_THREADS};
};

App::App(AppConfig config) : _config(std::move(config)) {
    Time::Reset();
    Random::Shared() = Random(_config.seed);
    Atlas::Mount(_config.dataDir / "art");
    _parts = std::make_unique<Parts>(_config);
    _parts->window.SetIcon(_config.icon);
    // The null owner keeps this handler until the event is cleared.
    _parts->scene.OnLoaded.Add(nullptr, Atlas::FreeUnusedPages);
    if (_config.setUp)
        _parts->scene.Define(_config.setUp());
}

// Defaulted here because deleting Parts needs its full definition, which the header lacks.
App::~App() = default;

void App::Run() {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point last = Clock::now(); !_quitting;) {
        const Clock::time_point now = Clock::now();
        // The exchange stores `now` and yields the previous start, so a step's time covers all of
        // the frame before it. The first step gets almost 0.
        Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

void App::Step(float realSeconds) {
    Scene &scene = _parts->scene;
    Time::BeginFrame(realSeconds);
    // Precedes RunQueued, so that what the jobs have queued is handled in this frame, however the
    // threads were timed.
    if (_config.waitForWorkers)
        _parts->workers->WaitUntilIdle();

    Guarded("in a window event", [this] { _parts->window.PumpEvents(); });
    Input::BeginFrame();

    scene.AdvanceLoading();
    scene.StartNewComponents();
    Log::DeliverQueued();
    _parts->dispatcher.RunQueued();

    while (Time::NextFixedStep()) {
        scene.FixedStep();
        scene.StartNewComponents();
        _parts->physics.Step(Time::FixedStep());
    }

    // Brings the layout up to date for the pointer; the second pass takes in what the callbacks
    // below change before drawing.
    Guarded("while laying out", Canvas::UpdateAll);
    Guarded("while following the pointer", [this] { _parts->pointers.Deliver(); });
    scene.Frame();
    _parts->routines.ResumeDue();
    scene.LateFrame();
    scene.DestroyDoomed();
    scene.StartNewComponents();

    Guarded("while laying out", Canvas::UpdateAll);
    _parts->mixer.Update();
    _parts->Draw();
    _parts->routines.ResumeAtEndOfFrame();
    scene.FreeDead();
}

std::filesystem::path FindDataDir() {
    const auto programDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For a program in /opt/game/bin this tries /opt/game/bin/data, then /opt/game/share/lochos. A
    // folder without TextAssets is passed over.
    for (const auto &dir : {programDir / "data", programDir.parent_path() / "share/lochos"})
        if (std::filesystem::exists(dir / "TextAssets"))
            return dir;
    throw std::runtime_error("The game's data is missing: it belongs in " +
                             (programDir / "data").string());
}

} // namespace lochos
