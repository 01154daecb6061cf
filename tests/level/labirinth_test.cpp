/*
 * Tests the maze generator and the path search, first as plain functions and then as searches on
 * worker threads. Small grids are drawn as text, mazes are flooded cell by cell, and expected
 * paths are written out in full. In the threaded tests a `Labirinth` searches in the background
 * and later hands its path to the listeners on the main thread. `Search()` starts such a search
 * and `Settle()` waits until it has been handed over or dropped.
 */
#include "engine/core/time.h"
#include "engine/core/worker_pool.h"
#include "level/path/labirinth.h"
#include "level/path/lee_search.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

#include <set>

namespace lochos {
namespace {

using Path = Labirinth::Path;
using testing::ElementsAre;
using testing::IsEmpty;

/// The first line is the top row, and '#' is blocked.
WalkGrid GridOf(const std::vector<std::string> &lines) {
    // Needs at least one line, and the first one sets the width for the rest.
    WalkGrid grid(static_cast<int>(lines.size()), static_cast<int>(lines[0].size()));
    // Rows count from the bottom, so the first line gets the highest y. In {"#.", ".#"} the
    // blocked cells are (0, 1) and (1, 0).
    for (int y = grid.Rows() - 1; const std::string &line : lines) {
        for (int x = 0; const char cell : line)
            grid.SetBlocked({x++, y}, cell == '#');
        --y;
    }
    return grid;
}

/// A winding corridor, which takes a search long enough to be interrupted.
std::shared_ptr<const WalkGrid> Serpentine(int size) {
    auto grid = std::make_shared<WalkGrid>(size, size);
    // Every other row is a wall with one gap, at the right end for y = 1, 5, 9 and at the left for
    // y = 3, 7, 11. A path has to run the full width between two walls.
    for (int y = 1; y < size; y += 2)
        for (int x = 0; x < size; ++x)
            grid->SetBlocked({x, y}, x != (y % 4 == 1 ? size - 1 : 0));
    return grid;
}

struct Maze {
    Maze(int cols, int rows, int seed, float rightChance, float bottomChance, bool loops)
        : width(cols), height(rows) {
        Labirinth::CreateLabirinth(cols, rows, right, bottom, seed, rightChance, bottomChance,
                                   loops);
    }

    // Floods the maze from (0, 0) and counts the cells. A result of width * height means that no
    // part is cut off.
    int ReachableCells() const {
        std::set<std::pair<int, int>> seen;
        const std::function<void(int, int)> visit = [&](int r, int c) {
            // Marks and checks in one step. Without it two open neighbours would call each other
            // for ever.
            if (!seen.emplace(r, c).second)
                return;
            if (c + 1 < width && !right[r][c])
                visit(r, c + 1);
            // A wall is stored with the cell on its left, so the way back asks the neighbour's
            // entry. Rows do the same with `bottom`.
            if (c > 0 && !right[r][c - 1])
                visit(r, c - 1);
            if (r + 1 < height && !bottom[r][c])
                visit(r + 1, c);
            if (r > 0 && !bottom[r - 1][c])
                visit(r - 1, c);
        };
        visit(0, 0);
        return static_cast<int>(seen.size());
    }

    // Compares the walls as well as the size, which is what the test of the seed relies on.
    bool operator==(const Maze &) const = default;

    int width;
    int height;
    Labirinth::Walls right;
    Labirinth::Walls bottom;
};

TEST(MazeTest, EveryCellCanBeReachedWhateverTheChances) {
    for (int seed = 0; seed < 300; ++seed) {
        const int width = 1 + seed % 10;
        // 300 seeds give each of the 100 sizes three times. The seeds of one size are 100 apart,
        // so exactly one of them is divisible by 3 and allows loops.
        const int height = 1 + seed / 10 % 10;
        // The bottom chance falls from 1 to 0.5 as this one rises from 0 to 1, so both extremes
        // are met.
        for (const float chance : {0.0F, 0.5F, 0.9F, 1.0F})
            EXPECT_EQ(
                Maze(width, height, seed, chance, 1 - chance / 2, seed % 3 == 0).ReachableCells(),
                width * height)
                << "seed " << seed << ", chance " << chance;
    }
}

TEST(MazeTest, TheSeedAndTheChancesDecideTheWalls) {
    EXPECT_EQ(Maze(6, 5, 7, 0.5F, 0.5F, true), Maze(6, 5, 7, 0.5F, 0.5F, true));
    EXPECT_NE(Maze(6, 5, 7, 0.5F, 0.5F, true), Maze(6, 5, 8, 0.5F, 0.5F, true));

    // Open rows, each of which keeps exactly one way into the next.
    const Maze rows(5, 4, 1, 0, 1, true);
    // A right chance of 0 puts no walls inside a row. A bottom chance of 1 asks for a wall under
    // each cell, yet one must be left out or the next row would be cut off.
    for (const auto &walls : rows.right)
        EXPECT_EQ(std::ranges::count(walls, true), 0);
    for (const auto &walls : rows.bottom)
        EXPECT_EQ(std::ranges::count(walls, false), 1);

    // Without loops, cells that are joined through the row before get a wall between them.
    EXPECT_THAT(Maze(2, 2, 1, 0, 0, false).right,
                ElementsAre(ElementsAre(false), ElementsAre(true)));
}

TEST(LeeSearchTest, FindsTheShortestWayAndDoesNotSqueezeBetweenCorners) {
    const WalkGrid open(4, 4);
    // A path holds both ends, so one from a cell to itself has a single entry.
    EXPECT_EQ(LeeSearch(open, {1, 1}, {1, 1}), (Path{{1, 1}}));
    EXPECT_EQ(LeeSearch(open, {0, 0}, {3, 3}), (Path{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));

    const WalkGrid wall = GridOf({"...", ".#.", ".#."});
    // The way round takes (0, 2) and (2, 2), since a diagonal from (0, 1) to (1, 2) would cut the
    // corner of the wall.
    EXPECT_EQ(LeeSearch(wall, {0, 0}, {2, 0}),
              (Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
    // The diagonal passes between two blocked cells, and there is no other way.
    EXPECT_THAT(LeeSearch(GridOf({"#.", ".#"}), {0, 0}, {1, 1}), IsEmpty());
}

TEST(LeeSearchTest, AnEndThatIsBlockedOrOutsideTheGridGivesNoPath) {
    const WalkGrid grid = GridOf({"..", ".#"});
    // One blocked cell, then one just outside each of the four edges, tried both as start and as
    // finish.
    for (const Vec2i bad : {Vec2i{1, 0}, {-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_THAT(LeeSearch(grid, bad, {0, 0}), IsEmpty());
        EXPECT_THAT(LeeSearch(grid, {0, 0}, bad), IsEmpty());
    }
}

TEST(LabirinthTest, PointsStepAwayFromAWallUnlessAnotherIsNear) {
    // Row 0 is the wall, and (4, 3) is a second blocked cell.
    const WalkGrid grid = GridOf({".....", "....#", ".....", ".....", "#####"});
    Path path{{0, 1}, {1, 1}, {4, 1}};
    Labirinth::MoveFromWall(grid, path);
    // (1, 1) lies on the wall and moves up to (1, 2). (4, 1) stays, as (4, 2) would touch the
    // blocked cell above it.
    EXPECT_EQ(path, (Path{{0, 1}, {1, 2}, {4, 1}}));

    Labirinth::ScalePath(path, 5, true);
    // The middle of the cell: (1 + 0.5) * 5 and (2 + 0.5) * 5.
    EXPECT_EQ(path[1], (Vec2{7.5F, 12.5F}));
    EXPECT_TRUE(Labirinth::NearExistPath({{1, 1}}, {2, 2}));
    // Standing on the first point of the path is not enough. Its last point, (4, 2), is too far
    // away.
    EXPECT_FALSE(Labirinth::NearExistPath({{1, 1}, {4, 2}}, {1, 1}));
}

/// These run under the thread sanitizer too.
class PathSearchTest : public testing::Test {
protected:
    PathSearchTest() {
        Node &node = Node::Create("Host");
        // The listeners belong to this node, so it has to outlive the changes of scene that a test
        // makes.
        node.KeepAcrossScenes();
        host = &node.Add<Component>();
    }

    static AppConfig TwoEmptyScenes() {
        AppConfig config;
        config.setUp = [] { return std::vector<SceneDefinition>(2, {"Empty", [](Node &) {}}); };
        return config;
    }

    /// The finder's result goes to `arrivals`, as its last cell.
    void Search(Labirinth &finder, Vec2i finish) {
        // Listens first and starts afterwards. `back()` needs a path with at least one cell, so
        // the finish must be reachable.
        finder.OnWorkDone.Add(host, [this](const Path &path) { arrivals.push_back(path.back()); });
        finder.FindPathLee(grid, {0, 0}, finish, host);
    }

    void Settle() {
        // First lets the workers finish, then gives the main thread time to hand the results over.
        // After that no search may be left in the count.
        WorkerPool::Get().WaitUntilIdle();
        app.Seconds(0.15F);
        EXPECT_EQ(Labirinth::PathfindingCount(), 0);
    }

    test::TestApp app{TwoEmptyScenes()};
    Ref<Component> host;
    // Size 101 puts the last wall at y = 99 with its gap on the left, so a search for (0, 100)
    // passes all 50 walls.
    std::shared_ptr<const WalkGrid> grid = Serpentine(101);
    // Has no lock, which is sound only because results are handed over on the main thread.
    std::vector<Vec2> arrivals;
};

TEST_F(PathSearchTest, HandsOverOnceOnTheMainThreadEvenWhilePaused) {
    Time::SetScale(0);
    Labirinth finder;
    EXPECT_THROW(finder.FindPathLee(grid, {0, 0}, {1, 0}, nullptr), std::invalid_argument);

    for (const int x : {5, 6}) {
        Search(finder, {x, 0});
        WorkerPool::Get().WaitUntilIdle();
        // The work counts as done before the path is handed over, which takes frames that have not
        // run yet.
        EXPECT_TRUE(finder.IsWorkDone());
        Settle();
        // Extra time in which a second hand-over would show up.
        app.Seconds(0.3F);
    }
    // One entry for each search also means that the first listener was gone by the second search.
    // Otherwise (6, 0) would appear twice.
    EXPECT_THAT(arrivals, ElementsAre(Vec2{5, 0}, Vec2{6, 0}));
}

TEST_F(PathSearchTest, OnlyTheLatestSearchIsHeard) {
    Labirinth finder;
    for (int i = 0; i < 100; ++i) {
        // Drops the earlier listeners along with their search, or the last result would be heard
        // many times.
        finder.StopFinding();
        Search(finder, {i, 100});
        // Some are replaced while they run, and some after they have ended.
        if (i % 7 == 0)
            WorkerPool::Get().WaitUntilIdle();
    }
    // Starts without `StopFinding()`, so the listener from the last round stays and hears this
    // result in place of its own.
    finder.FindPathLee(grid, {0, 0}, {3, 2}, host);
    Settle();
    EXPECT_THAT(arrivals, ElementsAre(Vec2{3, 2}));
}

TEST_F(PathSearchTest, FindersAndGridsMayGoWithTheirSceneInMidSearch) {
    struct Searcher : Component {
        // Part of the component, so it is destroyed with the scene while its search may still be
        // running.
        Labirinth finder;
    };
    Labirinth survivor;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 6; ++i)
            Search(Node::Create("Squad").Add<Searcher>().finder, {0, 100});
        survivor.StopFinding();
        Search(survivor, {round, 100});
        // Gives up the fixture's share of the grid while seven searches may still be reading it.
        grid = Serpentine(101);
        Scene::Get().Load(round % 2);
        app.Frames();
        Settle();
    }
    // One for each round, from `survivor`. The six finders that went with their scene must stay
    // silent although their listeners' host is alive.
    ASSERT_EQ(arrivals.size(), 10U);
    EXPECT_EQ(arrivals.back(), (Vec2{9, 100}));

    // The App ends with this one under way.
    Search(Node::Create("Squad").Add<Searcher>().finder, {0, 100});
}

TEST_F(PathSearchTest, AHandOverThatThrowsIsNotRepeatedAndStopsNoOther) {
    Labirinth faulty;
    Labirinth sound;
    faulty.OnWorkDone.Add(host, [] { throw std::runtime_error("lost"); });
    faulty.FindPathLee(grid, {0, 0}, {1, 0}, host);
    // Lets the faulty search end first, so that its exception comes before the sound finder has
    // its turn.
    WorkerPool::Get().WaitUntilIdle();
    Search(sound, {2, 0});
    Settle();
    // The finder can be used again, and its throwing listener must not be called a second time:
    // the error list below holds a single "lost".
    Search(faulty, {3, 0});
    Settle();

    EXPECT_THAT(arrivals, ElementsAre(Vec2{2, 0}, Vec2{3, 0}));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("lost")));
}

} // namespace
} // namespace lochos
