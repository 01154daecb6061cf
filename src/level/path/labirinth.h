#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "level/ground/walk_grid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace lochos {

class Component;

/// Finds a way through a walk grid on a worker thread, and hands it over on the main thread. A
/// finder has one search at a time: a new one replaces the last. The class also draws the mazes
/// that levels are built from.
class Labirinth {
public:
    /// Cells (column, row) until ScalePath makes world points of them.
    using Path = std::vector<Vec2>;
    /// By row, then column.
    using Walls = std::vector<std::vector<bool>>;

    Labirinth() = default;
    Labirinth(const Labirinth &) = delete;
    Labirinth &operator=(const Labirinth &) = delete;
    ~Labirinth() { Withdraw(); }

    /// Raised with the latest search's path from start to finish, which is empty when there is no
    /// way. Each raise drops the subscribers.
    Event<const Path &> OnWorkDone;

    /// No search is running, though the last one's path may still be on its way.
    bool IsWorkDone() const;
    /// Starts a search and returns at once. `context` hosts the routine that hands paths over, and
    /// should outlive the search.
    void FindPathLee(std::shared_ptr<const WalkGrid> labirinth, Vec2i start, Vec2i finish,
                     Component *context);
    /// Abandons the search, running or ended, and drops the subscribers.
    void StopFinding();
    /// Searches of all finders that have been neither handed over nor stopped.
    static int PathfindingCount();

    /// Moves each point but the first that touches a wall to the cell on its other side, if that
    /// one touches none.
    static void MoveFromWall(const WalkGrid &grid, Path &path);
    static void ScalePath(Path &path, float scale, bool translateToCenterCells);
    /// The cell or one of the eight around it is blocked.
    static bool PathLeeExistNearWall(const WalkGrid &grid, Vec2i cell);
    /// The first blocked cell below, above, left of, right of or at `cell`.
    static std::optional<Vec2i> ExistNearWall(const WalkGrid &grid, Vec2i cell);
    /// The path holds one of the eight cells around `point`.
    static bool NearExistPath(const Path &path, Vec2 point);

    /// Draws a maze in which every cell can be reached. `rightWalls[r][c]` parts (r, c) from
    /// (r, c + 1), and `bottomWalls[r][c]` parts it from (r + 1, c). A seed fixes the maze.
    static void CreateLabirinth(int width, int height, Walls &rightWalls, Walls &bottomWalls,
                                std::optional<int> seed, float rightWallsChanse,
                                float bottomWallsChanse, bool willHaveLoops);

private:
    struct Search;

    /// Cancels the latest search if its path has not been handed over.
    void Withdraw();
    void HandOver(const Path &path);

    std::shared_ptr<Search> _latest;
    std::stop_source cts{std::nostopstate};
};

} // namespace lochos
