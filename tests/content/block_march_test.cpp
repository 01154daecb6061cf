/*
 * Builds each unnamed map block with only its ground and columns and marches a fresh squad from
 * the first place in it to each of the others. A route passes when all the men come within 9 of
 * its end in 120 seconds.
 */
#include "battle/orders/squad_controller.h"
#include "content/blocks/block_builder.h"
#include "content/blocks/block_records.h"
#include "content/blocks/map_blocks.h"
#include "engine/storage/resources.h"
#include "level/ground/ground.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"

#include <gtest/gtest.h>

namespace lochos {
namespace {

constexpr Vec2 CENTER{50, 50};

/// Just inside each gate, and in a dead end at each spawner.
std::vector<Vec2> PlacesIn(const BlockLayout &block) {
    std::vector<Vec2> places;
    for (const BlockLayout::Side side : BlockLayout::SIDES)
        if (block.HasGate(side))
            places.push_back(CENTER + Outward(side) * 41);
    // Two gates already make a route. With fewer, the spawners are added behind the gate, if there
    // is one, which so remains the start.
    if (places.size() > 1)
        return places;
    for (const BlockObject &object : block.objects)
        if (object.kind == BlockObject::Kind::Spawner)
            places.push_back(CENTER + object.position);
    return places;
}

/// The block without anything that fights back.
Node &LayOut(BlockLayout block) {
    WalkGrid grid(BlockLayout::SIZE, BlockLayout::SIZE);
    for (const Vec2i cell : BlockLayout::AllCells())
        grid.SetBlocked(cell, block.Is(cell, Cells::BLOCKED));
    Ground::Instance()->SetGrid(grid);
    // The block was passed by value, so the caller's own still has the spawners that PlacesIn
    // looks for.
    block.outerGate.reset();
    std::erase_if(block.objects, [](const BlockObject &object) {
        return object.kind != BlockObject::Kind::Column;
    });
    return Template("Block", [&](Node &root) { BuildBlock(root, block); }).Instantiate(CENTER, 0);
}

TEST(BlockMarch, ASquadCrossesEveryBlockWithoutStragglers) {
    test::GameStage app;
    SetUpAuthoringStage();
    for (const BlockLayout &block : ReadBlockFiles(Resources::Get().DataDir())) {
        if (!block.name.empty())
            continue;
        Node &root = LayOut(block);
        const std::vector<Vec2> places = PlacesIn(block);
        // Needs at least one place, since the first is the start; with just one there is no march.
        for (const Vec2 to : std::span(places).subspan(1)) {
            Squad &squad =
                test::SpawnSquad({.position = places[0], .heading = Bearing(places[0], CENTER)});
            app.Frames(2);
            squad.Controller()->MoveToPoint(to);
            const auto arrived = [to](const Unit *unit) {
                return Distance(unit->GetNode().Position(), to) < 9;
            };
            EXPECT_TRUE(
                app.RunUntil([&] { return std::ranges::all_of(squad.Units(), arrived); }, 120))
                << block.ErrorAt(BlockLayout::CellAt(to - CENTER), "not reached by all").what();
            // Removed at once, so that the next squad does not find this one in its way.
            squad.GetNode().DestroyImmediate();
        }
        root.DestroyImmediate();
    }
}

} // namespace
} // namespace lochos
