/*
 * Generates mazes of ground blocks and rebuilds others from blocks placed by hand, then checks
 * openings, gates and walkable cells. `EveryMaze` uses the game's own block records over many
 * sizes and seeds. `OwnCatalogue` makes a data directory with only the records that a test adds,
 * so that a missing or malformed one can be provoked. There, records are written first, then
 * `Start()` opens the stage, and errors are collected after a few frames.
 */
#include "battle/orders/squad_controller.h"
#include "data/text/file_management.h"
#include "engine/storage/resources.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground_block.h"
#include "level/path/lee_search.h"
#include "support/maze_stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lochos {
namespace {

namespace fs = std::filesystem;
using enum MapBlock::Direction;
using testing::ElementsAre;
using testing::HasSubstr;

// Goes through the grid row by row from the bottom, so the block at (0, 0) comes first. A cell
// without a block gives a null pointer.
std::vector<const GroundBlock *> BlocksOf(const Ground &ground) {
    std::vector<const GroundBlock *> blocks;
    for (const auto &row : ground.MiniGrid())
        blocks.insert(blocks.end(), row.begin(), row.end());
    return blocks;
}

// Needs a block, so the grid must be full where this is used.
bool Opens(const GroundBlock *block, MapBlock::Direction side) {
    return std::ranges::count(block->block.Entrance, side) > 0;
}

/// By ground type and number of rows.
class EveryMaze : public testing::TestWithParam<std::tuple<GroundType, int>> {};

TEST_P(EveryMaze, HasBlocksThatFitAndAWayFromTheEntranceToTheExit) {
    const auto [type, rows] = GetParam();
    test::MazeStage stage;
    for (int i = 0; i < 18; ++i) {
        // Eighteen seeds from each hundred, so no two row counts share one.
        const int seed = rows * 100 + i;
        // Runs from 2 to 10 columns, twice over.
        const int cols = 2 + i % 9;
        SCOPED_TRACE(fmt::format("seed {}, {} columns", seed, cols));
        // Read before generating, which replaces it with the new maze's exit.
        const MapBlock::Direction lastExit = GameManager::Instance()->exitDirection;
        Ground &ground = stage.NewGround(type, seed);
        ASSERT_TRUE(stage.Generate(ground, rows, cols));

        const auto &table = ground.MiniGrid();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // An opening must meet one in the neighbour, and the last column may not open to
                // the right at all. The bounds check comes first and keeps the index inside the
                // row.
                EXPECT_EQ(Opens(table[r][c], RIGHT), c + 1 < cols && Opens(table[r][c + 1], LEFT));
                EXPECT_EQ(Opens(table[r][c], TOP), r + 1 < rows && Opens(table[r + 1][c], BOTTOM));
            }

        std::vector<const GroundBlock *> gates = BlocksOf(ground);
        std::erase_if(gates, [](const GroundBlock *block) { return !block->block.HasExit; });
        // One block with the entrance and one with the exit. The order of `BlocksOf` puts the
        // entrance first.
        ASSERT_EQ(gates.size(), 2U);
        EXPECT_EQ(gates[0]->posInMinigrid, Vec2i{});
        // The exit lies in the far half both ways: with 5 columns, in column 2 or beyond.
        EXPECT_GE(gates[1]->posInMinigrid.x, cols / 2);
        EXPECT_GE(gates[1]->posInMinigrid.y, rows / 2);
        if (i > 0) {
            // A maze is entered on the side opposite to the last exit: left after right, bottom
            // after top. The first round has no maze before it to compare with.
            EXPECT_EQ(gates[0]->block.Exit, lastExit == RIGHT ? LEFT : BOTTOM);
        }

        // Blocks are 100 units wide, so both points lie 10 units in from the gate's side and near
        // its middle.
        const Vec2 start = gates[0]->block.Exit == LEFT ? Vec2{10, 47.5F} : Vec2{47.5F, 10};
        EXPECT_FALSE(LeeSearch(*ground.Grid(), SquadController::CellOf(start),
                               SquadController::CellOf(test::OuterGateOf(*gates[1])))
                         .empty());
    }
}

INSTANTIATE_TEST_SUITE_P(GroundTest, EveryMaze,
                         testing::Combine(testing::Values(GroundType::GRASSLAND, GroundType::SWAMP),
                                          testing::Range(2, 11)));

TEST(GroundTest, ASeedFixesTheBlocks) {
    test::MazeStage stage;
    const auto namesFor = [&stage](int seed) {
        // The entrance depends on the last exit, which the maze before has changed. Without this
        // reset the same seed could give other blocks.
        GameManager::Instance()->exitDirection = TOP;
        Ground &ground = stage.NewGround(GroundType::SWAMP, seed);
        EXPECT_TRUE(stage.Generate(ground, 3, 3));
        std::vector<std::string> names;
        for (const GroundBlock *block : BlocksOf(ground))
            names.push_back(block->GetNode().Name());
        return names;
    };
    const std::vector<std::string> first = namesFor(5);
    EXPECT_EQ(namesFor(5), first);
    EXPECT_NE(namesFor(6), first);
}

/// The game's data with no block records but those that a test adds.
class OwnCatalogue : public testing::Test {
protected:
    OwnCatalogue() {
        // Everything but the texts is linked to the real data. The text folder is built anew, with
        // an empty directory for the block records and a copy of the localization.
        for (const fs::directory_entry &entry : fs::directory_iterator(FindDataDir()))
            if (entry.path().filename() != "TextAssets")
                fs::create_symlink(entry, _data.Path() / entry.path().filename());
        // Must come before the copy, which needs `TextAssets` to exist.
        fs::create_directories(_data.Path() / "TextAssets/MapBlockPathMatrix/GRASSLAND");
        fs::copy(FindDataDir() / "TextAssets/Localization",
                 _data.Path() / "TextAssets/Localization", fs::copy_options::recursive);
    }

    /// A block that is free but for its cell in row 3 and column 4. Returns its name.
    std::string AddRecord(Ground::Sides open, std::optional<MapBlock::Direction> exit = {},
                          std::size_t size = MapBlock::BLOCK_SIZE) {
        MapBlock block;
        block.Grid.assign(size, std::vector<bool>(size));
        // The single blocked cell lets a test tell where a block ended up and which index is the
        // row.
        block.Grid[3][4] = true;
        block.Entrance = std::move(open);
        block.HasExit = exit.has_value();
        block.Exit = exit.value_or(BOTTOM);
        // Built when the fields are set, and used both as the file's name and, in `PlaceByHand`,
        // as the node's, which ties a placed block to its record.
        std::string name = block.ToString() + " (1)";
        Tools::FileManagement::Serialize(
            _data.Path() / "TextAssets/MapBlockPathMatrix/GRASSLAND" / (name + ".xml"), block);
        return name;
    }

    // Call it after the records are written. The stage is made here and not with the fixture
    // because it needs the finished directory.
    Ground &Start() { return stage.emplace(_data.Path()).NewGround(GroundType::GRASSLAND, 1); }

    static void PlaceByHand(Ground &ground, const std::string &name, Vec2i cell) {
        ground.GetNode().AddChild(name).Add<GroundBlock>().posInMinigrid = cell;
    }

private:
    test::TempDir _data;

protected:
    // Declared after `_data` and so destroyed before it, while the directory is still there.
    std::optional<test::MazeStage> stage;
};

TEST_F(OwnCatalogue, ARebuildReadsTheBlocksThatWerePlacedByHand) {
    const std::string name = AddRecord({TOP});
    Ground &ground = Start();
    for (const Vec2i cell : {Vec2i{0, 0}, {1, 0}, {1, 1}})
        PlaceByHand(ground, name, cell);
    // Counts both events together, so two passes must give 2 in all.
    int raised = 0;
    ground.OnWorkDone.Add(&ground, [&raised] { ++raised; });
    ground.OnRecalcByCurrentBlocks.Add(&ground, [&raised] { ++raised; });

    // The second pass shows that a rebuild starts afresh and does not add to the first.
    for (int pass = 0; pass < 2; ++pass) {
        ground.RecalcMatrixByCurrentBlocks();
        ASSERT_TRUE(stage->RunUntil([&] { return ground.WorkIsDone(); }));
    }
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(ground.WorldSize(), (Vec2{200, 200}));
    // Row 1, column 0 is the place of the 2 x 2 square where no block was put.
    EXPECT_FALSE(ground.MiniGrid()[1][0]);
    // Row first, then column. A block has 20 cells a side, so the blocked cell (3, 4) of the block
    // at (1, 0) is at column 20 + 4, and in the block at (1, 1) also at row 20 + 3.
    EXPECT_FALSE(ground.CanWalk(3, 24));
    EXPECT_FALSE(ground.CanWalk(23, 24));
    // The same cell of the missing block, which stays free.
    EXPECT_TRUE(ground.CanWalk(23, 4));

    EXPECT_TRUE(ground.CanWalk(39, 39));
    // Row 0 and column 0 count as blocked although the record leaves them free, and 40 is the
    // first index past the end.
    for (const Vec2i cell : {Vec2i{0, 5}, {5, 0}, {40, 5}, {5, 40}})
        EXPECT_FALSE(ground.CanWalk(cell.y, cell.x));
}

TEST_F(OwnCatalogue, OneRecordGivesSoundProgressAndThenAClearError) {
    AddRecord({RIGHT});
    Ground &ground = Start();
    EXPECT_THROW(ground.GeneradeMap(1, 1), std::invalid_argument);

    ground.GeneradeMap(1, 2);
    // The progress is already complete here although the work fails in the frames that follow.
    EXPECT_EQ(ground.Progress(), 1);
    stage->Frames(3);
    EXPECT_THAT(stage->TakeErrors(), ElementsAre(HasSubstr("Блока с проходами: RIGHT  и выходом")));
    EXPECT_FALSE(ground.WorkIsDone());

    // Without an exit, a missing block is an ordinary answer and gives null. With one it is an
    // error, and the only record opens to the right but has no exit.
    EXPECT_EQ(ground.FindMapBlock({TOP}, {}, false, BOTTOM), nullptr);
    EXPECT_THROW(ground.FindMapBlock({RIGHT}, {}, true, RIGHT), std::logic_error);
}

TEST_F(OwnCatalogue, AMatrixOfAnotherSizeIsAClearError) {
    const std::string name = AddRecord({TOP}, {}, 19);
    Ground &ground = Start();
    PlaceByHand(ground, name, {0, 0});
    ground.RecalcMatrixByCurrentBlocks();
    stage->Frames(3);
    // The message must name the record and the size that was expected, so that the file can be
    // found and corrected.
    EXPECT_THAT(stage->TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr("20"))));
}

} // namespace
} // namespace lochos
