#include "battle/orders/squad_controller.h"
#include "content/hud/squad_panel.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"
#include "level/ground/ground.h"
#include "support/battle_stage.h"
#include "support/commander.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace lochos {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

/// The real game in a generated level, with its own enemies at their posts. Before the camera four
/// squads of 30 fight without end, under arrows.
class Fight {
public:
    explicit Fight(int blocksAcross) {
        _game.BootToMainMenu();
        test::Loadout{{"arrowWalley", "charge"}, {"pilums", "pilums_heavy"}}.Issue();
        LoadMaze(blocksAcross);

        Squad &player = *Squad::playerSquadInstance;
        const Vec2 ahead = player.Direction();
        const Vec2 beside = ahead.Rotated(90) * 11;
        const Vec2 start = player.CenterSquad();
        const float heading = player.Rotation();
        _squads = {&player, &Spawn(UnitFraction::ENEMY, start + ahead * 9, heading + 180),
                   &Spawn(UnitFraction::ALLY, start + beside, heading),
                   &Spawn(UnitFraction::ENEMY, start + beside + ahead * 9, heading + 180)};
        Camera::Main()->SetOrthographicSize(18);
        _game.Frames(2);
        for (int i = 0; i < 6 * FRAMES_PER_SECOND; ++i)
            Step();
        Renderer::Get().DrawAndWait();
        // A test waits for them, and a player does not.
        App::Get().SetWaitForWorkers(false);
    }

    /// One frame's logic.
    void Step() {
        if (_frame++ % FRAMES_PER_SECOND == 0)
            KeepGoing();
        App::Get().Step(1.0F / FRAMES_PER_SECOND);
    }

    const std::array<Ref<Squad>, 4> &Squads() const { return _squads; }

private:
    void LoadMaze(int blocksAcross) {
        // The maze is smallest on a first level, and grows by a row or column on each even one.
        GameManager &manager = *GameManager::Instance();
        manager.CurrentLevel().level = 1;
        manager.ReconfigureLevelSettings();
        manager.CurrentLevel().level = 2;
        while (manager.RowCount() < blocksAcross || manager.ColCount() < blocksAcross)
            manager.ReconfigureLevelSettings();
        manager.LoadNextLevel();
        _game.WaitForScene(SceneIndex::LEVEL);
    }

    static Squad &Spawn(UnitFraction side, Vec2 position, float heading) {
        return test::SpawnSquad({.side = side,
                                 .position = position,
                                 .heading = heading,
                                 .helmet = "helmet_chalcidian",
                                 .body = "body_linotorax",
                                 .dress = AddSquadPanel});
    }

    void KeepGoing() {
        for (std::size_t i = 0; i < _squads.size(); ++i) {
            test::Attack(*_squads[i], *_squads[i ^ 1U]);
            // No second's blows kill, so all 120 stay on their feet.
            for (Unit *unit : _squads[i]->Units())
                unit->Heal(1000 - unit->Health());
        }
        const SkillStack &volley = *_squads[0]->GetInventory().FirstSkill();
        volley.GetSkill()->Init(
            {_squads[0], _squads[1]->CenterSquad(), _squads[0]->Rotation(), {}});
        volley.GetSkill()->Execute(volley.GetStats());
    }

    test::WholeGame _game{{}, DisplayMode::Offscreen};
    std::array<Ref<Squad>, 4> _squads;
    int _frame = 0;
};

template <class EachFrame> void Measure(benchmark::State &state, Fight &fight, EachFrame each) {
    for ([[maybe_unused]] auto iteration : state) {
        each();
        fight.Step();
        Renderer::Get().DrawAndWait();
    }
    if (GameManager::Instance()->GamePaused())
        state.SkipWithError("The fight was interrupted");
    for (const Squad *squad : fight.Squads())
        state.counters["soldiers"] += squad->UnitCount();
    state.counters["triangles"] = Renderer::Get().Stats().triangles;
    state.counters["drawCalls"] = Renderer::Get().Stats().drawCalls;
    if (const char *folder = std::getenv("LOCHOS_SCREENSHOTS"))
        Renderer::Get().SaveScreenshot(std::filesystem::path(folder) / "frame.png");
}

/// A whole frame of the fight at 1280 by 720, in a maze of so many blocks each way.
void Frame(benchmark::State &state) {
    Fight fight(static_cast<int>(state.range(0)));
    Measure(state, fight, [] {});
}

/// A free cell in the far corner of the maze, walled in on the walk grid: the search for it must
/// flood the whole level before it gives up.
Vec2 WallInFarCorner() {
    Ground &ground = *Ground::Instance();
    const Vec2 place = ground.WorldSize() - Vec2{12, 12};
    WalkGrid grid = *ground.Grid();
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            grid.SetBlocked(SquadController::CellOf(place) + Vec2i{x, y}, x != 0 || y != 0);
    ground.SetGrid(std::move(grid));
    return place;
}

/// The same, while all four squads are ordered ten times a second to a place that they cannot
/// reach.
void FrameWithHopelessOrders(benchmark::State &state) {
    Fight fight(static_cast<int>(state.range(0)));
    const Vec2 place = WallInFarCorner();
    Measure(state, fight, [&, frame = 0]() mutable {
        if (frame++ % (FRAMES_PER_SECOND / 10) == 0)
            for (const Squad *squad : fight.Squads())
                squad->Controller()->MoveToPoint(place);
    });
}

/// The processor time counts the driver's threads, and so holds good on a busy machine too.
void TenSeconds(benchmark::internal::Benchmark *run) {
    run->Iterations(10L * FRAMES_PER_SECOND)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(Frame)->Arg(2)->Arg(10)->Apply(TenSeconds);
BENCHMARK(FrameWithHopelessOrders)->Arg(10)->Apply(TenSeconds);

} // namespace
} // namespace lochos
