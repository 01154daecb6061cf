/*
 * Runs the tools that prepare a level block and the components that thin out nodes at random. For
 * the block, the fixture lays a row of rule tiles, a test fills the list of plain tiles and then
 * adds the converting component, which does its work within `Add`. The randomizers are built
 * through a `Template` and judged by which nodes are left.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "level/authoring/block_cleaning.h"
#include "level/authoring/tile_baking.h"
#include "level/ground/randomizers.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

#include <set>

namespace lochos {
namespace {

/// A block with a row of three rule tiles, the last of them outside it.
class BlockTools : public testing::Test {
protected:
    // The rule gives the end sprite to a tile with a neighbour on one side only. Cell 8 is
    // therefore an end, 9 a middle, and 10 an end by mirroring.
    BlockTools() {
        rule->defaultSprite = middle;
        rule->tilingRules = {
            TilingRule::FromPattern("??? .## ???", {end}, TilingRule::Match::MirrorX)};
        for (int x = 8; x <= 10; ++x)
            map.SetTile({x, 0}, rule);
        map.GetNode().Add<SpriteMask>();
    }

    test::TestApp app;
    const Sprite end = Sprite::Find("props/fence_1");
    const Sprite middle = Sprite::Find("props/fence_0");
    const std::shared_ptr<RuleTile> rule = std::make_shared<RuleTile>();
    Node &block = Node::Create("Block");
    Tilemap &map = block.AddChild("The GroundTiles").AddChild("Fence").Add<Tilemap>();
    // Refers to the component's own list, so a test that assigns to it sets what the conversion
    // can choose from. That has to happen before the converter is added.
    std::vector<std::shared_ptr<Tile>> &plain =
        block.Add<ConvertTileResourceManager>().resourseToConvert;
};

TEST_F(BlockTools, PreparationKeepsWhatTheRulesChoseAndDropsWhatLiesOutside) {
    // The end sprite is listed twice, and the first tile that has it must be chosen.
    plain = {std::make_shared<Tile>(end), std::make_shared<Tile>(middle),
             std::make_shared<Tile>(end)};
    block.Add<ConvertBlockToExpected>();

    EXPECT_EQ(map.GetTile({8, 0}), plain[0]);
    // Had cell 10 been removed first, cell 9 would have become an end.
    EXPECT_EQ(map.GetTile({9, 0}), plain[1]) << "baked while its neighbour was still there";
    EXPECT_FALSE(map.HasTile({10, 0}));
    EXPECT_FALSE(map.GetNode().Get<SpriteMask>());
    EXPECT_FALSE(block.Get<BlockTool>());
}

TEST_F(BlockTools, AFailedBakingSkipsTheLaterStepsAndCanBeUndone) {
    // No plain tile has the end sprite, so cell 8 cannot be baked.
    plain = {std::make_shared<Tile>(middle)};
    block.Add<ConvertBlockToExpected>();
    EXPECT_THAT(app.TakeErrors(),
                testing::Contains(testing::HasSubstr(ConvertRuleTileToSimpleTile::exmes)));
    // Cell 10 is still there because the step that cuts off the outside did not run.
    EXPECT_TRUE(map.HasTile({10, 0}));
    EXPECT_FALSE(block.Get<ConvertBlockToExpected>());
    // The failed run leaves something other than the rule tile in the map. The next tool puts the
    // rule tile back, and its sprite is chosen by the neighbours again.
    EXPECT_NE(map.GetTile({8, 0}), rule);

    block.Add<ConvertMockRuleTileToRealRuleTile>();
    EXPECT_EQ(map.GetTile({8, 0}), rule);
    EXPECT_EQ(map.GetTileData({8, 0}).sprite, end);
}

TEST(Randomizers, ANodeThatStaysRulesOutItsRivals) {
    test::TestApp app;
    int stayed = 0;
    for (int i = 0; i < 200; ++i) {
        const Ref<Node> rival = &Node::Create("Rival");
        Ref<Node> node;
        Template("Maybe", [&](Node &built) {
            node = &built;
            auto &chance = built.Add<DestroyOnAwakeWithChanse>();
            chance.chanseToStayAlive = 0.25F;
            chance.otherGOToDestroy = {rival};
        }).Instantiate();
        app.Frames();
        // Exactly one of the two may be left in each round, neither both nor none.
        ASSERT_NE(static_cast<bool>(node), static_cast<bool>(rival));
        stayed += node ? 1 : 0;
    }
    // A quarter of 200 is 50. The standard deviation is about 6, so 20 leaves more than three of
    // them on either side.
    EXPECT_NEAR(stayed, 50, 20);
}

TEST(Randomizers, AMarkerOfTheEditorGoesAsItWakesWithWhatItHolds) {
    const test::TestApp app;
    Ref<Node> child;
    const Ref<Node> marker = &Template("Marker", [&child](Node &node) {
                                  child = &node.AddChild("Label");
                                  node.Add<DestroyOnAwake>();
                              }).Instantiate();
    // No frame has run since `Instantiate()`, so both nodes went while it was at work.
    EXPECT_FALSE(marker);
    EXPECT_FALSE(child);
}

TEST(Randomizers, OneAlternativeStaysEvenIfItIsListedTwice) {
    const test::TestApp app;
    const Template choice("Choice", [](Node &node) {
        Node &twice = node.AddChild("A");
        // A appears twice, and its second entry must not remove it when the first one was chosen,
        // nor may it count as a second survivor.
        node.Add<DestroyOnAwakeAllAndStayOne>().objs = {&twice, &node.AddChild("B"), &twice};
    });
    std::set<std::string> kept;
    for (int i = 0; i < 30; ++i) {
        const Node &node = choice.Instantiate();
        ASSERT_EQ(node.ChildCount(), 1);
        kept.insert(node.Child(0).Name());
    }
    // Thirty rounds make it all but certain that each of the two names was kept at least once.
    EXPECT_EQ(kept.size(), 2U);
}

} // namespace
} // namespace lochos
