/*
 * Builds the ground of a level as a routine spread over many frames. It loads the catalogue, draws
 * a maze and an exit, then places for each cell a block whose open sides match the maze's walls,
 * and enters that block in the walk grid. Listeners hear of the end only after the finished grid
 * is set. The sides of entrance and exit are kept in the GameManager, which links one level to the
 * next.
 */
#include "engine/storage/resources.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"
#include "level/path/labirinth.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lochos {

namespace {

using Direction = MapBlock::Direction;

constexpr Vec2i ENTRANCE{0, 0};

Direction Opposite(Direction side) {
    switch (side) {
    case Direction::BOTTOM:
        return Direction::TOP;
    case Direction::LEFT:
        return Direction::RIGHT;
    case Direction::RIGHT:
        return Direction::LEFT;
    default:
        return Direction::BOTTOM;
    }
}

/// True outside the maze too.
bool HasWall(const Labirinth::Walls &walls, int row, int col) {
    if (row < 0 || row >= std::ssize(walls))
        return true;
    const std::vector<bool> &line = walls[static_cast<std::size_t>(row)];
    return col < 0 || col >= std::ssize(line) || line[static_cast<std::size_t>(col)];
}

} // namespace

// Rows grow upwards here, so the walls that CreateLabirinth puts between a row and the next are
// the top walls.
struct Ground::Maze {
    Labirinth::Walls rightWalls;
    Labirinth::Walls topWalls;
    Vec2i exit;
};

void Ground::GeneradeMap(int rows, int cols) {
    // With a single cell, DrawExit would draw the entrance again and again and never return.
    if (rows < 1 || cols < 1 || rows * cols < 2)
        throw std::invalid_argument(fmt::format(
            "A maze of {} by {} blocks has no room for an entrance and an exit", rows, cols));
    rowCountOfBlocks = rows;
    colCountOfBlocks = cols;
    StartRoutine(Generate(GameManager::Instance()->CurrentLevel().groundType));
}

Routine Ground::Generate(GroundType type) {
    co_await LoadCatalogue(type);

    progress = 0;
    Maze maze;
    Labirinth::CreateLabirinth(colCountOfBlocks, rowCountOfBlocks, maze.rightWalls, maze.topWalls,
                               createRandom ? std::nullopt : std::optional(seed), rightWallsChanse,
                               topWallsChanse, willHaveLoops);
    maze.exit = DrawExit();
    WalkGrid grid = BeginLayout();

    const int count = rowCountOfBlocks * colCountOfBlocks;
    for (int i = 0; i < count; ++i) {
        // Cells go row by row from the lower left: with four columns, i = 5 is cell (1, 1). The
        // entrance therefore comes first and reads the exit side of the last level before this
        // level's exit cell overwrites it.
        const Vec2i cell{i % colCountOfBlocks, i / colCountOfBlocks};
        InsertToGrid(InstantiateMapBlockObject(cell, ChooseBlock(maze, cell), type), grid);
        progress = static_cast<float>(i + 1) / static_cast<float>(count);
        co_await NextFrame();
    }
    SetGrid(std::move(grid));
    EndWork();
    OnGenerationDone.Raise();
}

const SameBlocksContainer::Block &Ground::ChooseBlock(const Maze &maze, Vec2i cell) {
    Sides open;
    Sides closed;
    const auto sort = [&](Direction side, bool walled) {
        (walled ? closed : open).push_back(side);
    };
    // A cell's left side is the right wall of its left neighbour, and its bottom side is the top
    // wall of the cell below.
    sort(Direction::LEFT, HasWall(maze.rightWalls, cell.y, cell.x - 1));
    sort(Direction::RIGHT, HasWall(maze.rightWalls, cell.y, cell.x));
    sort(Direction::BOTTOM, HasWall(maze.topWalls, cell.y - 1, cell.x));
    sort(Direction::TOP, HasWall(maze.topWalls, cell.y, cell.x));

    const SameBlocksContainer::Block *choice = FindMapBlock(open, closed, false, Direction::BOTTOM);
    if (cell == ENTRANCE || cell == maze.exit)
        choice = FindMapBlock(open, closed, true, GetExitDirection(cell, cell != ENTRANCE));
    if (!choice) {
        MapBlock wanted;
        wanted.Entrance = open;
        wanted.type = GameManager::Instance()->CurrentLevel().groundType;
        throw std::runtime_error(fmt::format("There is no map block {}", wanted.ToString()));
    }
    return *choice;
}

Vec2i Ground::DrawExit() {
    const auto drawBeyond = [this](float percent, int count) {
        // Skips the given share of the range: 50 percent of 7 gives offset 3, hence a result from
        // 3 to 6. The cap keeps the result a valid index.
        const int offset = static_cast<int>(percent * static_cast<float>(count) / 100);
        return std::min(offset + rnd.Range(0, count - offset), count - 1);
    };
    Vec2i exit = ENTRANCE;
    while (exit == ENTRANCE) {
        exit.x = drawBeyond(exitOnColPercentOfMap, colCountOfBlocks);
        // The exit has to lie on the rim. In the first or last column any row will do, elsewhere
        // only the top row does.
        const bool onSide = exit.x == 0 || exit.x == colCountOfBlocks - 1;
        exit.y =
            onSide ? drawBeyond(exitOnRowPercentOfMap, rowCountOfBlocks) : rowCountOfBlocks - 1;
    }
    return exit;
}

// Expects a cell on the rim, as an inner one leaves no side to pick from. The sides offered face
// out of the maze and so count as walled, which keeps them clear of the open sides that
// FindMapBlock refuses for an exit.
Direction Ground::GetExitDirection(Vec2i positionInMinigrid, bool isExit) {
    Sides outward;
    if (positionInMinigrid.y == 0)
        outward.push_back(Direction::BOTTOM);
    else if (positionInMinigrid.y == rowCountOfBlocks - 1)
        outward.push_back(Direction::TOP);
    if (positionInMinigrid.x == 0)
        outward.push_back(Direction::LEFT);
    else if (positionInMinigrid.x == colCountOfBlocks - 1)
        outward.push_back(Direction::RIGHT);

    GameManager &game = *GameManager::Instance();
    if (isExit)
        return game.exitDirection = rnd.Pick(outward);
    // The squad comes in from the side where it left the last level.
    const Direction preferred = Opposite(game.exitDirection);
    return game.entranceDirection =
               std::ranges::count(outward, preferred) > 0 ? preferred : rnd.Pick(outward);
}

GroundBlock &Ground::InstantiateMapBlockObject(Vec2i cell, const SameBlocksContainer::Block &choice,
                                               GroundType type) {
    const Template original = Resources::Get().LoadTemplate(
        std::string(PATH_TO_PREFABS) + PATH_TO_BLOCK_OF_TYPE(type) + choice.Name);
    Node &clone = original.Instantiate(&GetNode(), [&](Node &node) {
        node.SetLayer(GetNode().GetLayer());
        node.SetPosition(CenterOfBlock(cell));
        auto &placed = node.Require<GroundBlock>();
        // A copy, so that changes to the placed block leave the catalogue's record as it was.
        placed.block = choice.block;
        placed.posInMinigrid = cell;
    });
    return clone.Require<GroundBlock>();
}

} // namespace lochos
