/*
 * Times LeeSearch between opposite corners of a generated maze. The maze is built and both ends
 * are picked before the loop, so only the search is measured.
 */
#include "level/path/lee_search.h"
#include "support/maze_stage.h"

#include <benchmark/benchmark.h>

namespace lochos {
namespace {

/// The first cell that can be walked on the diagonal from a corner inwards.
Vec2i FreeCellFrom(const WalkGrid &grid, Vec2i corner, Vec2i step) {
    // From (0, 0) with step (1, 1), if the first two cells are blocked, the result is (2, 2). The
    // diagonal has to hold a free cell, for nothing else ends the loop.
    while (grid.IsBlocked(corner))
        corner = corner + step;
    return corner;
}

/// The argument is the maze's seed.
void PathSearchAcrossTenByTenBlocks(benchmark::State &state) {
    test::MazeStage stage;
    Ground &ground = stage.NewGround(GroundType::GRASSLAND, static_cast<int>(state.range(0)));
    if (!stage.Generate(ground, 10, 10))
        return state.SkipWithError("The maze was not built");
    const WalkGrid &grid = *ground.Grid();
    const Vec2i start = FreeCellFrom(grid, {0, 0}, {1, 1});
    const Vec2i finish = FreeCellFrom(grid, {grid.Cols() - 1, grid.Rows() - 1}, {-1, -1});

    std::size_t length = 0;
    for ([[maybe_unused]] const auto pass : state)
        benchmark::DoNotOptimize(length = LeeSearch(grid, start, finish).size());
    // An empty path means that no way was found, and its time would not compare with the others.
    if (length == 0)
        state.SkipWithError("The corners are not joined");
    state.counters["cells"] = static_cast<double>(length);
}
BENCHMARK(PathSearchAcrossTenByTenBlocks)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lochos
