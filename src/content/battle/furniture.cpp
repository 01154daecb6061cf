/*
 * Builds the props, terrain zones and hills of a battlefield as children of a given parent.
 * Stakes, fences, crates and amphorae start in AddBreakable, which makes the node with its wear
 * pictures and sprite; the caller then adds the collider and the parts that set its kind apart.
 * Crates and amphorae finish in HoldReward. Zones and hills get no sprite. Stakes and hills take
 * numbers from BattleTuning, so the tuning must be registered before they are built.
 */
#include "content/battle/furniture.h"

#include "battle/layers.h"
#include "battle/terrain/drop_on_break.h"
#include "battle/terrain/durabilityable.h"
#include "battle/terrain/obstacles.h"
#include "battle/terrain/terrain_height.h"
#include "battle/terrain/terrain_stats_modifier.h"
#include "content/battle/battle_tuning.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace lochos {

namespace {

// The pictures are numbered from 0, so 3 stands for KIND_0, KIND_1 and KIND_2. It must be at least
// 1, because the sprite starts with the front of that list.
constexpr int WEAR_PICTURES = 3;
constexpr int HILL_CORNERS = 24;

/// A node with the pictures "props/KIND_...". It is on the default layer, so that orders lead
/// through it and a charge does not end at it.
Node &AddBreakable(Node &parent, const char *name, const std::string &kind, Vec2 position,
                   float heading, float wreckTurn) {
    Node &node = parent.AddChild(name);
    node.SetLayer(Layers::DEFAULT);
    node.SetLocalPosition(position);
    node.SetLocalRotation(heading);

    auto &breakable = node.Add<Durabilityable>();
    for (int i = 0; i < WEAR_PICTURES; ++i)
        breakable.durabilitySprites.push_back(
            Sprite::Find("props/" + kind + "_" + std::to_string(i)));
    breakable.brokenSprite = Sprite::Find("props/" + kind + "_broken");
    breakable.brokenRotationRange = wreckTurn;
    // Under the dead and their loot, as its wreck must be.
    node.Add<SpriteRenderer>(breakable.durabilitySprites.front(), SortingLayer::Item, -100);
    return node;
}

Node &HoldReward(Node &container) {
    container.Add<BreakOnCollision>();
    container.Add<DropIemsOnBreakDurabilityable>();
    return container;
}

// The corners are 360 / 24 = 15 degrees apart, and the ring is left open, as corner 24 would
// repeat corner 0. The spare place reserved is for the closing point that AddContour appends.
std::vector<Vec2> Oval(Vec2 radii) {
    std::vector<Vec2> points;
    points.reserve(HILL_CORNERS + 1);
    for (int i = 0; i < HILL_CORNERS; ++i)
        points.push_back(DirectionOf(360.0F * static_cast<float>(i) / HILL_CORNERS) * radii);
    return points;
}

void AddContour(Node &hill, const char *name, Vec2 radii) {
    std::vector<Vec2> points = Oval(radii);
    // The chain of edges needs its first point again to close: 25 points make 24 edges.
    points.push_back(points.front());
    Node &contour = hill.AddChild(name);
    contour.SetLayer(Layers::TERRAIN_HEIGHT);
    contour.Add<EdgeCollider>(std::move(points));
}

} // namespace

Node &AddStakes(Node &parent, Vec2 position, float heading) {
    const BattleTuning::Stakes &tuning = BattleTuning::Get().stakes;
    Node &node = AddBreakable(parent, "Stakes", "stakes", position, heading, 6);
    auto &breakable = node.Require<Durabilityable>();
    // Both are set, so that new stakes start whole.
    breakable.durability = breakable.maximumDurability = tuning.durability;
    node.Add<BoxCollider>(Vec2{5, 1});
    node.Add<OneWayEffector>().surfaceArc = tuning.arc;
    node.Add<Stakes>().damage = tuning.damage;
    return node;
}

Node &AddFence(Node &parent, Vec2 position, float heading) {
    Node &node = AddBreakable(parent, "Fence", "fence", position, heading, 10);
    node.Add<BoxCollider>(Vec2{5, 0.4F});
    node.Add<BreakOnCollision>();
    return node;
}

Node &AddCrate(Node &parent, Vec2 position, float heading) {
    Node &node = AddBreakable(parent, "Crate", "crate", position, heading, 30);
    node.Add<BoxCollider>(Vec2{1.1F, 1.1F});
    return HoldReward(node);
}

Node &AddAmphora(Node &parent, Vec2 position, float heading) {
    Node &node = AddBreakable(parent, "Amphora", "amphora", position, heading, 180);
    node.Add<CircleCollider>(0.45F);
    return HoldReward(node);
}

Node &AddTerrainZone(Node &parent, const SOTerrainStatsModifier &terrain) {
    Node &node = parent.AddChild("TerrainZone");
    // The zone is given the address, so `terrain` must outlive it.
    node.Add<TerrainStatsModifier>().soModyfier = &terrain;
    return node;
}

Node &AddHill(Node &parent, Vec2 center, Vec2 radii, float topShare) {
    Node &node = parent.AddChild("Hill");
    node.SetLayer(Layers::DEFAULT);
    node.SetLocalPosition(center);
    node.Add<PolygonCollider>(Oval(radii)).SetTrigger(true);
    AddContour(node, "Top", radii * topShare);
    AddContour(node, "Foot", radii);

    auto &hill = node.Add<TerrainHeight>();
    hill.innerAddWalkerSizeInPercent = BattleTuning::Get().hillGrowth;
    hill.center = &node;
    // The longer radius plus one, so that the distance reaches past every point of the foot: radii
    // of 10 and 6 give 11, while the default top has radii of 4 and 2.4.
    hill.distance = std::max(radii.x, radii.y) + 1;
    return node;
}

} // namespace lochos
