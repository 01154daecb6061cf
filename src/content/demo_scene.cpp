/*
 * Builds a small scene in code: a camera, a turf meadow, a title, two trees and twenty soldiers,
 * all children of the root that is passed in. BuildDemoScene lays everything out once, and from
 * then on the Jostler on each soldier acts in every fixed step. The soldiers hold no common state;
 * they crowd because each body is pushed towards the same goal.
 */
#include "content/demo_scene.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "engine/scene/node.h"
#include "engine/ui/world_text.h"

namespace lochos {
namespace {

/// Walks to where the player presses, and otherwise to the middle of the meadow.
class Jostler : public Component {
public:
    // The push is equally strong at any distance, so it is the body's damping that limits the
    // speed. Only the first pointer counts. With none pressed the goal is the origin and the main
    // camera is not needed.
    void OnFixedStep() override {
        constexpr float PUSH = 25;
        constexpr float TURN_PER_STEP = 4;
        const auto pointers = Input::Pointers();
        const Vec2 goal =
            pointers.empty() ? Vec2{} : Camera::Main()->ScreenToWorldPoint(pointers[0].position);
        Node &node = GetNode();
        node.Require<RigidBody>().AddForce((goal - node.Position()).Normalized() * PUSH);
        node.SetRotation(
            RotateTowards(node.Rotation(), Bearing(node.Position(), goal), TURN_PER_STEP));
    }
};

void AddSoldier(Node &root, Vec2 position) {
    Node &soldier = root.AddChild("Soldier");
    soldier.SetPosition(position);
    soldier.Add<SortingGroup>();
    soldier.Add<SpriteRenderer>(Sprite::Find("soldier/shadow")).SetUpright(true);
    // Each piece is a renderer on the same node, so one rotation turns the whole man. "legs", for
    // example, becomes the key "soldier/legs/rnk_idle".
    for (const char *piece :
         {"legs", "arms_with_spear", "equipment_body_linotorax", "equipment_weapon_doru",
          "equipment_helmet_chalcidian", "equipment_shield_hoplon"})
        soldier.Add<SpriteRenderer>(Sprite::Find(fmt::format("soldier/{}/rnk_idle", piece)));
    soldier.Add<RigidBody>().SetLinearDamping(8);
    soldier.Add<CircleCollider>(0.42F);
    soldier.Add<Jostler>();
}

} // namespace

void BuildDemoScene(Node &root) {
    Node &camera = root.AddChild("Camera");
    camera.SetTag(std::string(Camera::MAIN_TAG));
    camera.Add<Camera>();

    Node &meadow = root.AddChild("Meadow");
    meadow.Add<TilemapRenderer>();
    auto &map = meadow.Add<Tilemap>(10.0F);
    // One tile object serves all 40 cells, 10 across and 4 up.
    const auto turf = std::make_shared<Tile>(Sprite::Find("grassland/turf_0_0"));
    for (int y = -2; y < 2; ++y)
        for (int x = -5; x < 5; ++x)
            map.SetTile({x, y}, turf);

    Node &title = root.AddChild("Title");
    title.SetPosition({0, 8});
    auto &text = title.Add<WorldText>(TextStyle{.size = 3, .align = Align::Center});
    text.SetText("Lochos");

    for (const Vec2 place : {Vec2{-15, 6}, Vec2{16, -6}}) {
        Node &tree = root.AddChild("Tree");
        tree.SetPosition(place);
        tree.Add<SpriteRenderer>(Sprite::Find("grassland/tree_large_0"), SortingLayer::Canopy);
    }
    // The files run from -5 to 4: ten soldiers to a rank, one unit apart, with the ranks 22 units
    // from each other.
    for (int file = -5; file < 5; ++file)
        for (const float y : {-11.0F, 11.0F})
            AddSoldier(root, {static_cast<float>(file), y});
}

} // namespace lochos
