#pragma once

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "level/ground/same_blocks_container.h"
#include "level/ground/walk_grid.h"

#include <memory>
#include <string>
#include <vector>

namespace lochos {

class GroundBlock;

/// The land of a level: a maze of map blocks, which are its node's children, and the grid that says
/// where squads can walk. It either draws a maze and places blocks to fit, or reads blocks that
/// were placed by hand. Both take one record or block a frame, so the progress bar keeps moving.
class Ground : public Component {
public:
    using GroundType = lochos::GroundType;
    using Direction = MapBlock::Direction;
    using Sides = std::vector<Direction>;

    static constexpr std::string_view PATH_TO_PREFABS = "Prefabs\\MapBlocks\\";
    static constexpr std::string_view PATH_TO_GRIDS = "TextAssets\\MapBlockPathMatrix\\";
    /// The folder of one ground within either of the two above.
    static std::string PATH_TO_BLOCK_OF_TYPE(GroundType type);

    /// What cannot be walked through.
    LayerMask directFindPathLayers;
    int rowCountOfBlocks = 5;
    int colCountOfBlocks = 6;
    /// Fixes the maze and its blocks, unless `createRandom` is set.
    int seed = 1;
    bool createRandom = false;
    float rightWallsChanse = 0.5F;
    float topWallsChanse = 0.5F;
    bool willHaveLoops = true;
    /// The exit lies at least this far across the maze, and on a side column this far up it.
    float exitOnColPercentOfMap = 50;
    float exitOnRowPercentOfMap = 50;

    /// The catalogue has been read, a maze is built, or a rebuild has ended. Each raise drops the
    /// subscribers.
    Event<> OnWorkDone;
    Event<> OnGenerationDone;
    /// Each raise drops the subscribers.
    Event<> OnRecalcByCurrentBlocks;

    static Ground *Instance() { return _instance; }

    LayerMask UnwalkablePathLayers() const { return directFindPathLayers; }
    int RowCountOfBlocks() const { return rowCountOfBlocks; }
    int ColCountOfBlocks() const { return colCountOfBlocks; }
    /// The maze spans from the origin to here.
    Vec2 WorldSize() const;
    /// Where the block of that column and row stands.
    static Vec2 CenterOfBlock(Vec2i cell) {
        return (ToVec2(cell) + Vec2{0.5F, 0.5F}) * MapBlock::WORLD_BLOCK_SIZE;
    }
    /// The placed blocks by row, then column. A level built by hand may leave gaps.
    const std::vector<std::vector<Ref<GroundBlock>>> &MiniGrid() const { return _miniGrid; }
    /// Never null. A grid does not change once it is here, so searches may keep reading it.
    const std::shared_ptr<const WalkGrid> &Grid() const { return _grid; }
    void SetGrid(WalkGrid grid) { _grid = std::make_shared<const WalkGrid>(std::move(grid)); }
    /// Row 0 and column 0 never can.
    bool CanWalk(int row, int col) const;

    /// Of the work under way, from 0 to 1.
    float Progress() const { return progress; }
    bool WorkIsDone() const { return progress >= 1; }

    /// Starts to build a maze on the ground type of the current level. Throws for a maze of fewer
    /// than two blocks.
    void GeneradeMap(int rows, int cols);
    /// Starts to rebuild the maze table and the walk grid from the blocks in the scene.
    void RecalcMatrixByCurrentBlocks();

    /// Draws one of the catalogue's blocks that open on all the included sides and none of the
    /// excluded ones. Null when none does; throws when some do, but none of the kind wanted.
    const SameBlocksContainer::Block *FindMapBlock(const Sides &inclusionsDirection,
                                                   const Sides &exclusionsDirection,
                                                   bool wantedExitBlock, Direction exitDirection);

    void OnAwake() override;

private:
    struct Maze;

    Routine LoadCatalogue(GroundType type);
    void AddToCatalogue(const std::string &path, GroundType type);
    Routine Generate(GroundType type);
    const SameBlocksContainer::Block &ChooseBlock(const Maze &maze, Vec2i cell);
    Vec2i DrawExit();
    Direction GetExitDirection(Vec2i positionInMinigrid, bool isExit);
    GroundBlock &InstantiateMapBlockObject(Vec2i cell, const SameBlocksContainer::Block &choice,
                                           GroundType type);
    Routine Rebuild();
    /// Empties the maze table, and returns a free walk grid of the maze's size.
    WalkGrid BeginLayout();
    void InsertToGrid(GroundBlock &placed, WalkGrid &grid);
    void EndWork();

    static inline Ref<Ground> _instance;

    std::vector<std::vector<Ref<GroundBlock>>> _miniGrid;
    std::shared_ptr<const WalkGrid> _grid = std::make_shared<const WalkGrid>();
    std::vector<SameBlocksContainer> blockContainers;
    Random rnd;
    float progress = 0;
};

} // namespace lochos
