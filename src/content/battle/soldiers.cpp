/*
 * Builds the templates of the soldier, the recruit and the dropped item. RegisterSoldiers hands a
 * SoldierRecipe to the resources; calling it on a node adds the body, the Unit with its limbs, the
 * marks beneath him, the outline and the animation. The recruit is that same soldier built into a
 * node and then altered. The recipe reads BattleTuning when it is made, so the tuning must be
 * registered before RegisterSoldiers runs.
 */
#include "content/battle/soldiers.h"

#include "battle/squad/unit_position.h"
#include "battle/terrain/droping_items_manager.h"
#include "battle/terrain/dropped_item.h"
#include "battle/terrain/terrain_height.h"
#include "battle/unit/unit.h"
#include "battle/unit/unit_animation_controller.h"
#include "battle/unit/unit_outline.h"
#include "content/battle/battle_content.h"
#include "content/battle/battle_tuning.h"
#include "content/battle/pigment_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"

namespace lochos {

namespace {

// From the ground up. The pieces of equipment follow the arms.
enum Order { SHADOW = -3, OUTLINE, RING, LEGS, ARMS };

constexpr float LOOT_RADIUS = 0.4F;
/// Dulls a shield on the ground, which would otherwise look like a man behind it.
constexpr Color LOOT_TINT{0.72F, 0.72F, 0.68F, 1};

// The template keeps the bare pointer `piece`, so pass text that lives as long as it does, such as
// a literal.
Template Limbs(const char *piece, Order order) {
    return {piece, [piece, order](Node &node) { AddSoldierLayer(node, piece, order); }};
}

SpriteRenderer &AddMark(Node &soldier, const char *name, const char *key, Order order) {
    return soldier.AddChild(name).Add<SpriteRenderer>(Sprite::Find(key), SortingLayer::Unit, order);
}

/// The parts that all soldiers share.
struct SoldierRecipe {
    void operator()(Node &node) const;

    // A reference, shared by every copy of the recipe: the tuning must stay loaded as long as
    // soldiers are built.
    const BattleTuning &tuning = BattleTuning::Get();
    Template slot{"UnitPosition", [](Node &node) { node.Add<UnitPosition>(); }};
    Template legs = Limbs("legs", LEGS);
    Template spearArms = Limbs("arms_with_spear", ARMS);
    Template swordArms = Limbs("arms_with_sword", ARMS);
    Template pikeArms = Limbs("arms_with_pike", ARMS);
};

void SoldierRecipe::operator()(Node &node) const {
    // He is made on his squad's anchor with all the others, and must not be pushed about there.
    node.Add<RigidBody>(RigidBody::Type::Kinematic).SetLinearDamping(tuning.body.linearDamping);
    node.Add<CircleCollider>(tuning.body.radius);

    auto &unit = node.Add<Unit>();
    // The cast makes this assign only the UnitTuning base; what Unit itself declares keeps its
    // values.
    static_cast<UnitTuning &>(unit) = tuning.unit;
    unit.unitPosOriginal = slot;
    unit.arms_with_spear = spearArms;
    unit.arms_with_sword = swordArms;
    unit.arms_with_pike = pikeArms;
    unit.legs = &legs.Instantiate(&node);
    // He starts with sword arms; the other two kinds are only handed over as templates.
    unit.arms = &swordArms.Instantiate(&node);
    node.AddChild("StartRay");
    // With StartRay left at the origin, the pair marks a line one unit long on his local y axis.
    node.AddChild("EndRay").SetLocalPosition({0, 1});

    SpriteRenderer &shadow = AddMark(node, "Shadow", "soldier/shadow", SHADOW);
    shadow.SetUpright(true);
    unit.shadow = &shadow.GetNode();
    AddMark(node, "SelectionUnit", "soldier/ring", RING).GetNode().SetActive(false);
    Node &outline = node.AddChild("Outline");
    for (std::size_t layer = 0; layer < UnitAnimationController::LAYER_COUNT; ++layer)
        outline.Add<PigmentRenderer>(Sprite(), SortingLayer::Unit, OUTLINE);

    node.Add<SortingGroup>();
    // The right side of an assignment is evaluated first, so UnitOutline joins its node after the
    // renderers and before the controller is added.
    node.Add<UnitAnimationController>().underlayerOutline = &outline.Add<UnitOutline>();
    node.Add<TerrainWalker>();
}

void BuildDroppedItem(Node &node) {
    node.SetLayer(Layers::ITEM);
    // Over the dead, so that what they have left can be seen.
    node.Add<SpriteRenderer>(Sprite(), SortingLayer::Item, 10).SetColor(LOOT_TINT);
    node.Add<CircleCollider>(LOOT_RADIUS).SetTrigger(true);
    node.Add<DroppedItem>();
}

} // namespace

void AddSoldierLayer(Node &node, std::string_view piece, int order) {
    const auto &poses = node.Add<UnitAnimation>(piece);
    // The poses come first, because the renderer takes its opening picture from them.
    node.Add<SpriteRenderer>(poses.Picture(UnitAnimation::Pose::rnk_idle), SortingLayer::Unit,
                             order);
}

void RegisterSoldiers() {
    Resources &resources = Resources::Get();
    const Template soldier = resources.RegisterTemplate(BattleTemplates::UNIT, SoldierRecipe());
    resources.RegisterTemplate(BattleTemplates::NEUTRAL_UNIT, [soldier](Node &node) {
        // The Unit exists only once the soldier is built, so layer and health are set afterwards.
        soldier.BuildInto(node);
        node.SetLayer(Layers::NEUTRAL);
        node.Require<Unit>().stats.health = BattleTuning::Get().recruitHealth;
    });
    resources.RegisterTemplate(DropingItemsManager::droppedItemOriginalResourcePath,
                               BuildDroppedItem);
}

} // namespace lochos
