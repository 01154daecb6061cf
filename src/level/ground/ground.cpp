/*
 * Builds the walk grid and the table of blocks from the map blocks already placed under this node.
 * Rebuild first loads each block and finds the size of the maze, then copies the blocks' cells
 * into a new grid, one block a frame in both passes. The grid replaces the current one only when
 * it is complete, and the events are raised after that.
 */
#include "level/ground/ground.h"

#include "engine/scene/node.h"
#include "level/ground/ground_block.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lochos {

std::string Ground::PATH_TO_BLOCK_OF_TYPE(GroundType type) {
    return fmt::format("{}\\", NameOf(type));
}

void Ground::OnAwake() {
    _instance = this;
    // Without createRandom the same seed gives the same sequence of draws.
    rnd = Random(createRandom ? Random::Shared().Next() : static_cast<std::uint64_t>(seed));
}

Vec2 Ground::WorldSize() const {
    return ToVec2({colCountOfBlocks, rowCountOfBlocks}) * MapBlock::WORLD_BLOCK_SIZE;
}

// Rows are y and columns x, hence the swap. Contains comes before IsBlocked, so a cell outside the
// grid is never looked up.
bool Ground::CanWalk(int row, int col) const {
    return row >= 1 && col >= 1 && _grid->Contains({col, row}) && !_grid->IsBlocked({col, row});
}

void Ground::RecalcMatrixByCurrentBlocks() { StartRoutine(Rebuild()); }

Routine Ground::Rebuild() {
    progress = 0;
    const int count = GetNode().ChildCount();
    // Each pass fills half of the bar. With 4 blocks a share is 0.125: the first pass reports 0 to
    // 0.375, the second 0.5 to 0.875, and EndWork sets 1. The max avoids a division by zero when
    // there are no children.
    const float share = 0.5F / static_cast<float>(std::max(count, 1));

    std::vector<Ref<GroundBlock>> blocks;
    Vec2i last;
    for (int i = 0; i < count; ++i) {
        auto &placed = GetNode().Child(i).Require<GroundBlock>();
        placed.LoadBlockStateFromFile();
        blocks.emplace_back(&placed);
        last = {std::max(last.x, placed.posInMinigrid.x), std::max(last.y, placed.posInMinigrid.y)};
        progress = static_cast<float>(i) * share;
        co_await NextFrame();
    }

    // Positions count from 0, so a largest column of 5 means 6 columns.
    rowCountOfBlocks = last.y + 1;
    colCountOfBlocks = last.x + 1;
    WalkGrid grid = BeginLayout();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        InsertToGrid(*blocks[i], grid);
        progress = 0.5F + static_cast<float>(i) * share;
        co_await NextFrame();
    }
    // Set before the events, so their subscribers already see the new grid. A search that still
    // holds the old one keeps it alive through its shared pointer.
    SetGrid(std::move(grid));
    EndWork();
    OnRecalcByCurrentBlocks.RaiseAndClear();
}

WalkGrid Ground::BeginLayout() {
    _miniGrid.assign(static_cast<std::size_t>(rowCountOfBlocks),
                     std::vector<Ref<GroundBlock>>(static_cast<std::size_t>(colCountOfBlocks)));
    return {rowCountOfBlocks * MapBlock::BLOCK_SIZE, colCountOfBlocks * MapBlock::BLOCK_SIZE};
}

void Ground::InsertToGrid(GroundBlock &placed, WalkGrid &grid) {
    constexpr int SIZE = MapBlock::BLOCK_SIZE;
    const auto &matrix = placed.block.Grid;
    const auto isFull = [](const auto &row) { return std::ssize(row) == SIZE; };
    // Both the number of rows and the length of each are checked before anything is written, so a
    // block of the wrong size leaves no trace in the table or grid.
    if (!isFull(matrix) || !std::ranges::all_of(matrix, isFull))
        throw std::runtime_error(fmt::format("The matrix of map block \"{0}\" is not {1} by {1}",
                                             placed.GetNode().Name(), SIZE));

    const Vec2i cell = placed.posInMinigrid;
    // A position outside the table makes at() throw.
    _miniGrid.at(static_cast<std::size_t>(cell.y)).at(static_cast<std::size_t>(cell.x)) = &placed;
    placed.block.WorldPosition = ToVec2(cell) * MapBlock::WORLD_BLOCK_SIZE;

    // Block (2, 1) starts at column 2 * SIZE and row SIZE of the walk grid.
    int y = cell.y * SIZE;
    for (const std::vector<bool> &row : matrix) {
        int x = cell.x * SIZE;
        for (const bool blocked : row)
            grid.SetBlocked({x++, y}, blocked);
        ++y;
    }
}

void Ground::EndWork() {
    // Comes first, so WorkIsDone() is already true for the subscribers.
    progress = 1;
    OnWorkDone.RaiseAndClear();
}

} // namespace lochos
