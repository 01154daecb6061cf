/*
 * Finds a shortest way over a walk grid in two passes. A breadth-first wave labels cells with
 * their step count until the finish has a label, then a walk back from the finish follows labels
 * that fall by one each time, down to 0. The labels are all that passes between the two, and they
 * are local to the call.
 */
#include "level/path/lee_search.h"

#include "level/path/labirinth.h"

#include <algorithm>
#include <array>

namespace lochos {

namespace {

constexpr int UNLABELLED = -1;

constexpr std::array<Vec2i, 8> WAVE_STEPS{
    {{-1, -1}, {1, -1}, {0, -1}, {-1, 1}, {1, 1}, {0, 1}, {-1, 0}, {1, 0}}};
/// Of equally short ways, this order prefers the straight ones.
constexpr std::array<Vec2i, 8> BACK_STEPS{
    {{-1, 0}, {1, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 1}, {1, 1}}};

/// Labels cells with their number of steps from the start, until the finish has one.
std::vector<int> SpreadWave(const WalkGrid &grid, Vec2i start, Vec2i finish,
                            const std::stop_token &cancel) {
    std::vector<int> labels(grid.CellCount(), UNLABELLED);
    labels[grid.IndexOf(start)] = 0;
    std::vector<Vec2i> front{start};
    std::vector<Vec2i> nextFront;

    // A reference, so the loop condition sees the label as soon as it is written; the vector is
    // never resized, which keeps it valid. When start and finish are the same cell it is 0 at once
    // and no wave runs.
    const int &finishLabel = labels[grid.IndexOf(finish)];
    for (int label = 1; !front.empty() && finishLabel == UNLABELLED && !cancel.stop_requested();
         ++label) {
        for (const Vec2i cell : front) {
            for (const Vec2i step : WAVE_STEPS) {
                const Vec2i next = cell + step;
                // Contains comes first because it guards the index into the labels.
                if (!grid.Contains(next) || labels[grid.IndexOf(next)] != UNLABELLED ||
                    grid.IsBlocked(next))
                    continue;
                // A cell refused here stays unlabelled, so a straight step can still reach it
                // later.
                if (step.x != 0 && step.y != 0 && Labirinth::PathLeeExistNearWall(grid, next))
                    continue;
                labels[grid.IndexOf(next)] = label;
                nextFront.push_back(next);
            }
        }
        front.swap(nextFront);
        nextFront.clear();
    }
    return labels;
}

} // namespace

std::vector<Vec2> LeeSearch(const WalkGrid &grid, Vec2i start, Vec2i finish,
                            const std::stop_token &cancel) {
    if (!grid.Contains(start) || !grid.Contains(finish) || grid.IsBlocked(start) ||
        grid.IsBlocked(finish))
        return {};
    const std::vector<int> labels = SpreadWave(grid, start, finish, cancel);
    const int length = labels[grid.IndexOf(finish)];
    if (length == UNLABELLED || cancel.stop_requested())
        return {};

    // A way of 3 steps has 4 cells, filled from index 3 down to 0, so the start comes first
    // without reversing.
    std::vector<Vec2> path(static_cast<std::size_t>(length) + 1);
    Vec2i cell = finish;
    for (int label = length;; --label) {
        path[static_cast<std::size_t>(label)] = ToVec2(cell);
        if (label == 0)
            return path;
        // There is always one: the cell that this one was labelled from.
        cell =
            cell + *std::ranges::find_if(BACK_STEPS, [&](Vec2i step) {
                return grid.Contains(cell + step) && labels[grid.IndexOf(cell + step)] == label - 1;
            });
    }
}

} // namespace lochos
