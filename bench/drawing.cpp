/*
 * Times the engine's renderer on a synthetic level. Blocks of tiles and props are laid out first,
 * then the soldiers and a camera are put in the middle of the first block. Each frame turns the
 * soldiers, advances the app and waits for the drawing to finish. With 10 blocks each way instead
 * of 2, the level has 40000 props instead of 1600, while the soldiers stay the same.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "support/test_app.h"

#include <benchmark/benchmark.h>

namespace lochos {
namespace {

constexpr float BLOCK = 100;
constexpr int PROPS_PER_BLOCK = 400;
constexpr int TREES_PER_BLOCK = 40;
constexpr int OVERLAYS_PER_BLOCK = 7;
constexpr int SOLDIERS = 120;
// The middle of the first block, (50, 50), where both the soldiers and the camera go.
constexpr Vec2 FIELD{BLOCK / 2, BLOCK / 2};

void AddTiles(Node &block, std::string_view key, int order, float coverage, Random &random) {
    // One tile object is shared by all the cells that this layer fills.
    const auto tile = std::make_shared<Tile>(Sprite::Find(key));
    // The tile's width sets the cell size and the count both ways, so the picture is taken to be
    // square.
    const int cells = RoundToInt(BLOCK / tile->sprite.Size().x);
    Node &node = block.AddChild("Tiles");
    node.Add<TilemapRenderer>(SortingLayer::Ground, order);
    auto &map = node.Add<Tilemap>(tile->sprite.Size().x);
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            if (random.Value() <= coverage)
                map.SetTile({x, y}, tile);
}

/// All blocks are alike, so that only what is out of view grows with the level.
void AddBlock(Vec2 corner) {
    // The seed is the same for each block, which makes them alike. Within a block one generator
    // runs on through the layers and then the props, so the overlays differ from each other, and
    // an extra draw anywhere shifts all that follows.
    Random random(1);
    Node &block = Node::Create("Block");
    block.SetPosition(corner);
    AddTiles(block, "grassland/turf_0_0", 0, 1, random);
    for (int order = 1; order <= OVERLAYS_PER_BLOCK; ++order)
        AddTiles(block, "grassland/mud_3_0", order, 0.1F, random);

    const Sprite tree = Sprite::Find("grassland/tree_0");
    const Sprite bush = Sprite::Find("grassland/bush_0");
    for (int i = 0; i < PROPS_PER_BLOCK; ++i) {
        Node &prop = block.AddChild("Prop");
        prop.SetLocalPosition(Vec2{random.Value(), random.Value()} * BLOCK);
        // The first 40 of the 400 props are trees, and these are what the camera's mask cuts a
        // hole in. The other 360 are bushes, which have no mask interaction set here.
        if (i < TREES_PER_BLOCK)
            prop.Add<SpriteRenderer>(tree, SortingLayer::Canopy)
                .SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
        else
            prop.Add<SpriteRenderer>(bush, SortingLayer::Terrain);
    }
}

Node &AddSoldier(int index) {
    Node &soldier = Node::Create("Soldier");
    // Soldiers stand 20 abreast in six ranks. Number 47 is in rank 2 and column 7, so it is placed
    // at (50 - 3, 50 + 2).
    const int rank = index / 20;
    soldier.SetPosition(FIELD +
                        Vec2{static_cast<float>(index % 20 - 10), static_cast<float>(rank)});
    soldier.Add<SortingGroup>();
    // The loop variable is a string, not a literal, so that "soldier/" can be joined to it. These
    // eight pieces and the four rims below make the twelve pictures.
    for (const std::string piece :
         {"shadow", "ring", "legs/rnk_fight", "arms_with_spear/rnk_fight",
          "equipment_body_linotorax/rnk_fight", "equipment_weapon_doru/rnk_fight",
          "equipment_helmet_chalcidian/rnk_fight", "equipment_shield_hoplon/rnk_fight"})
        soldier.AddChild(piece).Add<SpriteRenderer>(Sprite::Find("soldier/" + piece));
    // The outline's rims, under the whole man: those of his arms, body, helmet and shield.
    for (const std::string rim : {"arms_with_spear", "equipment_body_linotorax",
                                  "equipment_helmet_chalcidian", "equipment_shield_hoplon"})
        soldier.AddChild("Rim").Add<SpriteRenderer>(
            Sprite::Find("soldier/" + rim + "/rnk_fight_outline"), SortingLayer::Unit, -2);
    return soldier;
}

/// The renderer without the game: 120 turning soldiers of twelve pictures and a hole in the canopy,
/// in a level of N by N blocks.
void Drawing(benchmark::State &state) {
    test::TestApp app({.display = DisplayMode::Offscreen});
    for (int row = 0; row < state.range(0); ++row)
        for (int column = 0; column < state.range(0); ++column)
            AddBlock(Vec2{static_cast<float>(column), static_cast<float>(row)} * BLOCK);
    std::vector<Ref<Node>> soldiers;
    soldiers.reserve(SOLDIERS);
    for (int i = 0; i < SOLDIERS; ++i)
        soldiers.emplace_back(&AddSoldier(i));
    Node &camera = Node::Create("Camera");
    camera.SetPosition(FIELD);
    camera.Add<Camera>();
    // As a child of the camera, the mask stays centred on the view.
    Node &mask = camera.AddChild("Mask");
    mask.SetLocalScale({4, 4});
    mask.Add<SpriteMask>(Sprite::Find("markers/forest_mask"));

    const auto frame = [&] {
        // Turning each man by one degree changes his transform before each draw, so no two
        // successive frames are the same.
        for (Node *soldier : soldiers)
            soldier->SetRotation(soldier->Rotation() + 1);
        app.Frames();
        Renderer::Get().DrawAndWait();
    };
    // One frame outside the loop keeps the work of a first draw out of the times.
    frame();
    for ([[maybe_unused]] auto iteration : state)
        frame();
    // Both counters are read after the loop and so describe the last frame, not a sum over the
    // run.
    state.counters["drawables"] = Renderer::Get().Stats().drawables;
    state.counters["calls"] = Renderer::Get().Stats().drawCalls;
}

// The processor time counts the driver's threads, as in Frame.
BENCHMARK(Drawing)->Arg(2)->Arg(10)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace lochos
