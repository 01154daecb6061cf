/*
 * Runs path searches on workers, brings their results back to the main thread, and reshapes
 * finished paths. A job writes its path into a Search it shares with the finder and queues a
 * hand-over; a polling routine empties that queue and raises OnWorkDone. The count of pending
 * searches keeps the polling alive: FindPathLee raises it, and Withdraw lowers it.
 */
#include "level/path/labirinth.h"

#include "engine/core/log.h"
#include "engine/core/worker_pool.h"
#include "engine/scene/component.h"
#include "level/path/lee_search.h"
#include "ui/dialogs/my_concurent_event_list.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>

namespace lochos {

namespace {

constexpr float POLL_INTERVAL = 0.1F;

/// What all finders share. Workers see the list alone.
struct HandOvers {
    RoutineHandle callBack;
    std::shared_ptr<MyConcurentEventList> concurentCallBacksList =
        std::make_shared<MyConcurentEventList>();
    int pathfindingCount = 0;
};

AppStatic<HandOvers> handOvers;

Routine PollHandOvers() {
    while (handOvers->pathfindingCount > 0) {
        handOvers->concurentCallBacksList->DoAll();
        co_await WaitRealSeconds(POLL_INTERVAL);
    }
}

// Drops the fraction: (3.7, 2.2) lies in cell (3, 2).
Vec2i CellAt(Vec2 point) { return {static_cast<int>(point.x), static_cast<int>(point.y)}; }

} // namespace

struct Labirinth::Search {
    Path path;
    std::atomic<bool> done = false;
};

bool Labirinth::IsWorkDone() const { return !_latest || _latest->done; }

int Labirinth::PathfindingCount() { return handOvers->pathfindingCount; }

void Labirinth::FindPathLee(std::shared_ptr<const WalkGrid> labirinth, Vec2i start, Vec2i finish,
                            Component *context) {
    if (!context)
        throw std::invalid_argument("A path search needs a component to host its hand-over");
    // Takes a former search off the count first, so that a finder never counts twice.
    Withdraw();

    _latest = std::make_shared<Search>();
    ++handOvers->pathfindingCount;
    // One routine serves all finders. It ends when nothing is pending, so a later search may have
    // to start it again.
    if (!handOvers->callBack.IsRunning())
        handOvers->callBack = context->StartRoutine(PollHandOvers());

    // The job shares the grid, as the level may end while it runs.
    cts = WorkerPool::Get().Run([this, search = _latest, grid = std::move(labirinth), start, finish,
                                 list = handOvers->concurentCallBacksList](std::stop_token cancel) {
        // Without a grid the path stays empty, which tells subscribers that there is no way.
        if (grid)
            search->path = LeeSearch(*grid, start, finish, cancel);
        if (cancel.stop_requested())
            return;
        // A finder cancels its search when it moves on or dies, so `this` is good until then.
        list->Add([this, search, cancel] {
            if (!cancel.stop_requested())
                HandOver(search->path);
        });
        // Set after queueing, so a finished search already has its hand-over in the list. Should
        // that run first, the job's own `search` still keeps this flag alive.
        search->done = true;
    });
}

void Labirinth::StopFinding() {
    Withdraw();
    OnWorkDone.Clear();
}

void Labirinth::Withdraw() {
    // `_latest` is set only while a search awaits its hand-over, so repeated calls lower the count
    // once.
    if (!_latest)
        return;
    cts.request_stop();
    _latest.reset();
    handOvers->pathfindingCount = std::max(handOvers->pathfindingCount - 1, 0);
}

void Labirinth::HandOver(const Path &path) {
    // Withdrawing before the raise lets a subscriber start a new search at once without having it
    // cancelled here. The caller's `search` keeps `path` alive meanwhile.
    Withdraw();
    // A subscriber that throws must not keep the other finders from their paths.
    Guarded("Labirinth::OnWorkDone", [&] { OnWorkDone.RaiseAndClear(path); });
}

bool Labirinth::PathLeeExistNearWall(const WalkGrid &grid, Vec2i cell) {
    for (int y = cell.y - 1; y <= cell.y + 1; ++y)
        for (int x = cell.x - 1; x <= cell.x + 1; ++x)
            if (grid.IsBlocked({x, y}))
                return true;
    return false;
}

std::optional<Vec2i> Labirinth::ExistNearWall(const WalkGrid &grid, Vec2i cell) {
    // The cell itself comes last, so a blocked neighbour is reported in preference to it.
    static constexpr std::array<Vec2i, 5> AROUND{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {0, 0}}};
    if (grid.Contains(cell))
        for (const Vec2i step : AROUND)
            if (grid.IsBlocked(cell + step))
                return cell + step;
    return std::nullopt;
}

bool Labirinth::NearExistPath(const Path &path, Vec2 point) {
    return std::ranges::any_of(path, [cell = CellAt(point)](Vec2 other) {
        // Only a distance of exactly one counts: for point (5.5, 5.5), cell (6, 4) is near, but
        // (5, 5) itself is not.
        const Vec2i step = CellAt(other) - cell;
        return std::max(std::abs(step.x), std::abs(step.y)) == 1;
    });
}

void Labirinth::MoveFromWall(const WalkGrid &grid, Path &path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2i cell = CellAt(path[i]);
        const std::optional<Vec2i> wall = ExistNearWall(grid, cell);
        if (!wall)
            continue;
        // Cell (4, 5) with a wall at (3, 5) moves to (5, 5). The points must still be cells, so
        // this goes before ScalePath.
        const Vec2i mirrored = cell + cell - *wall;
        if (!ExistNearWall(grid, mirrored))
            path[i] = ToVec2(mirrored);
    }
}

void Labirinth::ScalePath(Path &path, float scale, bool translateToCenterCells) {
    // At scale 5, cell (2, 3) becomes (12.5, 17.5) with the shift and (10, 15) without.
    const float offset = translateToCenterCells ? scale / 2 : 0;
    for (Vec2 &point : path)
        point = point * scale + Vec2{offset, offset};
}

} // namespace lochos
