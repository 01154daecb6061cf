/*
 * Turns a layout's list of objects into scene nodes, and adds the exit where there is an outer
 * gate. PlaceObjects gives each object one node at its position, and AddOne then fills that node
 * with the object's copies, at offsets from OffsetOf. When the contents are left to chance, the
 * node may also get a component that can remove it, or join a group of which one member stays;
 * otherwise everything is built side by side. The random draws follow the order of the list, so a
 * change to one object can alter the look of those after it.
 */
#include "content/battle/furniture.h"
#include "content/blocks/block_builder.h"
#include "content/blocks/tile_sets.h"
#include "content/enemies/enemies_content.h"
#include "content/level/level_markers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "level/ground/exit.h"
#include "level/ground/randomizers.h"

#include <map>

namespace lochos {
namespace {

using Kind = BlockObject::Kind;

constexpr float COLUMN_RADIUS = 0.55F;

Node &AddPicture(Node &parent, Sprite sprite, Vec2 position, SortingLayer layer, int order) {
    Node &node = parent.AddChild(sprite.Key());
    node.SetLocalPosition(position);
    node.Add<SpriteRenderer>(sprite, layer, order);
    return node;
}

void AddSpawner(Node &parent, std::string_view role, Vec2 position, float heading) {
    Node &node = parent.AddChild(std::string(role));
    Resources::Get().LoadTemplate(std::string(SPAWNER_FOLDER).append(role)).BuildInto(node);
    // Placed after the template is built, so that this position and heading are the ones that
    // last.
    node.SetLocalPosition(position);
    node.SetLocalRotation(heading);
}

void AddOne(Node &parent, const BlockObject &object, GroundType ground, Vec2 position,
            Random &random) {
    using namespace BlockSteps;
    // Picks one of the variants of the object's resource at random, so copies of one object can
    // differ.
    const auto picture = [&](std::string_view group, SortingLayer layer, int order) -> Node & {
        return AddPicture(parent, random.Pick(Variants(group, object.resource)), position, layer,
                          order);
    };
    switch (object.kind) {
    case Kind::Spawner:
        AddSpawner(parent, object.resource, position, object.heading);
        break;
    case Kind::Stakes:
        AddStakes(parent, position, object.heading + random.Range(-5.0F, 5.0F));
        break;
    case Kind::Fence:
        AddFence(parent, position, object.heading + random.Range(-3.0F, 3.0F));
        break;
    case Kind::Crate:
        AddCrate(parent, position, random.Range(0.0F, 360.0F));
        break;
    case Kind::Amphora:
        AddAmphora(parent, position, random.Range(0.0F, 360.0F));
        break;
    case Kind::Scenery:
        picture("scenery", SortingLayer::Terrain, SCENERY_ORDER);
        break;
    case Kind::Column:
        picture("scenery", SortingLayer::Terrain, SCENERY_ORDER + 1)
            .Add<CircleCollider>(COLUMN_RADIUS);
        break;
    case Kind::Tree:
        picture(GroupOf(ground), SortingLayer::Canopy, 0)
            .Require<SpriteRenderer>()
            .SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
        break;
    case Kind::Marker:
        // A marker adds no child: the object's own node, already named and placed by PlaceObjects,
        // is the marker and takes the heading itself.
        parent.SetLocalRotation(object.heading);
        break;
    }
}

/// Where one of an object's copies lies: in a row across its front, or in a spiral.
Vec2 OffsetOf(const BlockObject &object, int copy) {
    const auto index = static_cast<float>(copy);
    // The row is centred on the object: 3 copies with a spacing of 2 lie at -2, 0 and 2, and 4
    // copies at -3, -1, 1 and 3.
    if (object.spacing > 0)
        return DirectionOf(object.heading + 90) *
               ((index - static_cast<float>(object.count - 1) / 2) * object.spacing);
    constexpr float GOLDEN_ANGLE = 137.5F;
    // Copy 0 lies in the middle, copy 1 at a distance of 1.3, copy 2 at 1.5, each turned 137.5
    // degrees from the last so that they don't line up. The term with position.x turns the whole
    // heap, so that heaps in different places look different.
    return DirectionOf(index * GOLDEN_ANGLE + object.position.x * 40) *
           (copy == 0 ? 0 : 1.1F + index * 0.2F);
}

void LeaveToChance(Node &node, const BlockObject &object) {
    // An object that is certain at both ends gets no component at all. The exact comparison works
    // because 1 is the default and is stored without rounding.
    if (object.earlyChance == 1 && object.lateChance == 1)
        return;
    auto &chance = node.Add<DestroyOnAwakeWithChanse>();
    chance.chanseToStayAlive = object.earlyChance;
    // The curve matters only when the two chances differ; otherwise the single value above holds
    // for every level.
    chance.dependentOfLevelNumber = object.earlyChance != object.lateChance;
    // The first level is already some way along the curve.
    chance.chanseToStayAliveLevelDependency = {{0.125F, object.earlyChance},
                                               {1, object.lateChance}};
}

void AddExit(Node &root, BlockLayout::Side side) {
    // The exit's node lies this far inside the block's side. Its trigger is 11 deep and shifted
    // outwards by 2.5, so it reaches from 3 units before the node to 8 beyond it, which is the
    // side itself.
    constexpr float INSET = 8;
    const Vec2 out = Outward(side);
    Node &exit = root.AddChild("Exit");
    exit.SetLocalPosition(out * (MapBlock::WORLD_BLOCK_SIZE / 2.0F - INSET));
    exit.SetLocalRotation(HeadingOf(out));
    // From the arrows before the threshold to the edge of the map.
    exit.Add<BoxCollider>(Vec2{32, INSET + 3}, Vec2{0, (INSET - 3) / 2}).SetTrigger(true);
    exit.Add<Exit>().deltaTime = 0.1F;
    exit.Add<SpriteRenderer>(Sprite::Find("scenery/exit"), SortingLayer::Terrain,
                             BlockSteps::SCENERY_ORDER);
    AddExitMarkers(exit);
}

} // namespace

void BlockSteps::PlaceObjects(Node &root, const BlockLayout &layout, Random &random,
                              BlockContents contents) {
    Node &objects = root.AddChild("Objects");
    const bool byChance = contents == BlockContents::ByChance;
    std::map<std::string, DestroyOnAwakeAllAndStayOne *> groups;
    for (const BlockObject &object : layout.objects) {
        DestroyOnAwakeAllAndStayOne *group = nullptr;
        if (byChance && !object.group.empty()) {
            // A reference into the map: a new name starts as null, and the assignment below stores
            // the group's component for the objects that share the name later.
            auto *&known = groups[object.group];
            if (!known)
                known = &objects.AddChild(object.group).Add<DestroyOnAwakeAllAndStayOne>();
            group = known;
        }
        Node &node = (group ? group->GetNode() : objects).AddChild(object.name);
        node.SetLocalPosition(object.position);
        if (group)
            group->objs.emplace_back(&node);
        if (byChance)
            LeaveToChance(node, object);
        // All copies hang from one node, so chance and grouping keep or remove them together.
        for (int copy = 0; copy < object.count; ++copy)
            AddOne(node, object, layout.ground, OffsetOf(object, copy), random);
    }
    if (layout.outerGate)
        AddExit(root, *layout.outerGate);
}

} // namespace lochos
