/*
 * Checks the map blocks from their text files to built scenes. The fixture reads the drawn layouts
 * for each test, which then compares stored records with fresh ones, counts derived variants,
 * casts lines through built colliders or compares tiles. The parser tests need no stage: Field
 * writes a small map as text, a test changes chosen lines of it, and the expected error or derived
 * layout follows from that change.
 */
#include "battle/layers.h"
#include "content/blocks/block_builder.h"
#include "content/blocks/block_file.h"
#include "content/blocks/block_records.h"
#include "content/blocks/block_rules.h"
#include "content/blocks/map_blocks.h"
#include "engine/physics/physics.h"
#include "engine/render/tilemap.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

#include <set>

namespace lochos {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Side = BlockLayout::Side;

// Members are built in the order they stand: dataDir asks Resources for its folder, so app comes
// before it, and drawn reads from dataDir, so it comes last. The constructor's body runs after all
// three.
class MapBlocks : public testing::Test {
protected:
    MapBlocks() { SetUpAuthoringStage(); }

    static Node &Build(const BlockLayout &block) {
        const auto build = [&](Node &root) { BuildBlock(root, block, BlockContents::Everything); };
        return Template(block.name, build).Instantiate();
    }

    test::TestApp app{test::EmptyStage()};
    const std::filesystem::path dataDir = Resources::Get().DataDir();
    const std::vector<BlockLayout> drawn = ReadBlockFiles(dataDir);
};

// Keys are paths relative to the given folder, so records from two folders can be compared, and
// the sorted map makes the iteration order of the directory irrelevant. A file that cannot be read
// throws at value().
std::map<std::string, std::string> RecordsIn(const std::filesystem::path &assets) {
    std::map<std::string, std::string> records;
    for (const auto &entry :
         std::filesystem::recursive_directory_iterator(assets / "TextAssets/MapBlockPathMatrix"))
        if (entry.is_regular_file())
            records[entry.path().lexically_relative(assets)] = ReadFile(entry.path()).value();
    return records;
}

// A record that is missing, left over or changed makes the two maps unequal.
TEST_F(MapBlocks, KeepTheRulesAndTheirRecordsAreNotStale) {
    const test::TempDir fresh;
    WriteBlockRecords(fresh.Path());
    EXPECT_TRUE(RecordsIn(fresh.Path()) == RecordsIn(dataDir)) << "run lochos-blocks write";
}

TEST_F(MapBlocks, EachGroundHasEveryKindThatAMazeAsksFor) {
    // Variants with equal records count once in the set. The expected sum is 15 + 3 * 2 + 7 * 2 =
    // 35 for each ground.
    std::map<GroundType, std::set<std::string>> kinds;
    for (const BlockLayout &block : DeriveBlocks(drawn))
        if (block.name.starts_with('['))
            kinds[block.ground].insert(block.Record().ToString());
    // 15 sets of open sides, 3 for each of two entrances, and 7 for each of two exits.
    EXPECT_EQ(kinds[GroundType::GRASSLAND].size(), 35U);
    EXPECT_EQ(kinds[GroundType::SWAMP].size(), 35U);
}

TEST_F(MapBlocks, CollidersPartBlockedCellsFromFreeOnesAndFromTheOutside) {
    for (const BlockLayout &block : drawn) {
        Node &root = Build(block);
        for (const Vec2i cell : BlockLayout::AllCells()) {
            // Casts start from free cells only, so a border between a free and a blocked cell is
            // tested once, and one between two free cells twice, once from each.
            if (block.Is(cell, Cells::BLOCKED))
                continue;
            for (const Side side : BlockLayout::SIDES) {
                const Vec2 from = BlockLayout::CenterOf(cell);
                const Vec2 to = from + Outward(side) * BlockLayout::CELL;
                const Vec2i next = BlockLayout::CellAt(to);
                // Beyond the map's edge there is no cell to ask, and a hit is expected just on the
                // side of the outer gate.
                const bool barred = BlockLayout::Holds(next) ? block.Is(next, Cells::BLOCKED)
                                                             : side == block.outerGate;
                ASSERT_EQ(static_cast<bool>(Physics::Linecast(from, to, Layers::OBSTACLES)), barred)
                    << block.ErrorAt(cell, NameOf(side)).what();
            }
        }
        // The next block is cast at the same coordinates, so the colliders of this one must be
        // gone first.
        root.DestroyImmediate();
    }
}

TEST_F(MapBlocks, BakingChangesNothingThatIsSeen) {
    const auto tilesOf = [](const Node &root) {
        std::vector<std::pair<Sprite, Affine>> seen;
        for (const Tilemap *map : root.GetAllInChildren<Tilemap>())
            for (int y = -12; y < 12; ++y)
                for (int x = -12; x < 12; ++x)
                    if (const TileData &data = map->GetTileData({x, y}); data.sprite)
                        seen.emplace_back(data.sprite, data.transform);
        return seen;
    };
    // Equality covers the order in which tiles are met as well as sprites and transforms. The
    // minimum of 400 keeps two empty lists from passing as equal.
    for (const BlockLayout *block : {&drawn.front(), &drawn.back()}) {
        const auto played = tilesOf(Build(*block));
        EXPECT_GT(played.size(), 400U);
        EXPECT_TRUE(played == tilesOf(AuthorBlock(*block)));
    }
}

/// An open field with gates at the top and bottom, whose line 2 is the map's top row.
std::string Field(const std::map<int, std::string> &changedLines) {
    std::vector<std::string> lines(22, "#..................#");
    lines[0] = "map";
    lines[1] = lines[20] = BlockLayout::GATE;
    lines[21] = "";
    for (const auto &[number, text] : changedLines)
        lines.at(number - 1) = text;
    std::string file;
    for (const std::string &line : lines)
        file += line + '\n';
    return file;
}

TEST(BlockFile, AMistakeIsReportedWithItsLine) {
    const auto check = [](const std::string &text) {
        CheckBlockRules(ParseBlockFile(text, "field", GroundType::SWAMP));
    };
    // The control case: a good field with a good object must not throw, so each failure below
    // comes from the lines it changes.
    check(Field({{22, "stakes 9.5 4 SW x3 late=0.5"}}));

    // Each entry holds the changed lines and a part of the message they must cause. In the lane
    // case, nine blocked cells on either side leave a gap of 20 - 18 = 2 cells, one short of
    // three.
    const std::vector<std::pair<std::map<int, std::string>, std::string>> mistakes{
        {{{5, "#...#"}}, "field:5: a map has 20 rows"},
        {{{6, "#........?.........#"}}, "field:6: '?'"},
        {{{22, "dragon 4 4"}}, "field:22: \"dragon\""},
        {{{22, "crate 4 20"}}, "field:22: \"20\""},
        {{{22, "crate 4 4 chance=nan"}}, "field:22: \"nan\""},
        {{{22, "name Camp"}}, "field:22: a name ends"},
        {{{22, "crate 0 4"}}, "field:22: it stands on a blocked cell"},
        {{{22, "guards 1 4 N"}}, "field:22: the squad has no room"},
        {{{22, "exit LEFT"}}, "a side is all"},
        {{{7, "...................#"}}, "field:7: cell 0 5: a side is all"},
        {{{7, "#.#................#"}}, "field:7: cell 1 5: a nook"},
        {{{7, "#....#.............#"}, {8, "#.....#............#"}}, "touch only at"},
        {{{9, "#########..#########"}}, "no lane three cells wide"},
        {{{9, "####################"}}, "walled in"},
    };
    for (const auto &mistake : mistakes)
        EXPECT_THAT([&] { check(Field(mistake.first)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

// The marker at column 3, row 3 stands on the ',' and looks south-east at the '~' in column 5, row
// 5. Both signs belong to the map, so they still match in the second form only if position and
// heading were turned along with it.
TEST(BlockFile, ObjectsTurnAndMirrorWithTheirMap) {
    const BlockLayout field = ParseBlockFile(
        Field({{5, "#..,...............#"}, {7, "#....~.............#"}, {22, "marker 3 3 SE"}}),
        "field", GroundType::SWAMP);
    const std::vector<BlockLayout> forms = DeriveBlocks({field});
    ASSERT_EQ(forms.size(), 2U);
    EXPECT_EQ(forms[1].name, "[ (LEFT) (RIGHT) ] [SWAMP] (1)");
    for (const BlockLayout &form : forms) {
        const BlockObject &marker = form.objects.at(0);
        EXPECT_EQ(form.At(BlockLayout::CellAt(marker.position)), ',');
        EXPECT_EQ(form.At(BlockLayout::CellAt(marker.position + DirectionOf(marker.heading) * 14)),
                  '~');
    }
}

} // namespace
} // namespace lochos
