/*
 * Puts dropped equipment and the dead under two container nodes, which are found by name or made
 * when first needed. The manager makes its own node on first use. Its OnAwake loads the item
 * template unless one is set, and DropEquipment then makes each dropped item from it.
 */
#include "battle/terrain/droping_items_manager.h"

#include "battle/items/equipment_stack.h"
#include "battle/terrain/dropped_item.h"
#include "battle/unit/unit.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"

namespace lochos {

namespace {

// The caches are static and outlive a scene. One that has become null leads to a new search by
// name, and to a new node only if that finds none.
Node &FindOrCreate(Ref<Node> &cache, const char *name) {
    if (!cache)
        cache = Scene::Get().Find(name);
    if (!cache)
        cache = &Node::Create(name);
    return *cache;
}

} // namespace

DropingItemsManager *DropingItemsManager::Instance() {
    if (!instance) {
        Node &node = Node::Create("DropingItemsManager");
        node.KeepAcrossScenes();
        instance = &node.Add<DropingItemsManager>();
    }
    return instance;
}

Node &DropingItemsManager::DroppedItemsContainer() {
    return FindOrCreate(droppedItemsContainer, "DroppedItemsContainer");
}

Node &DropingItemsManager::DeatUnitsContainer() {
    return FindOrCreate(deatUnitsContainer, "AllDeadUnits");
}

void DropingItemsManager::OnAwake() {
    if (!droppedItemOriginal)
        droppedItemOriginal = Resources::Get().LoadTemplate(droppedItemOriginalResourcePath);
}

void DropingItemsManager::DropEquipment(const EquipmentStack &stack, const Node &sender,
                                        float randmizePosition) {
    Vec2 position = sender.Position();
    if (randmizePosition != 0) {
        Random &random = Random::Shared();
        // Each axis has its own draw: with 2 the item lands up to 2 away on either, so up to about
        // 2.83 in a straight line.
        position += Vec2{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)} * randmizePosition;
    }
    // Each item owns a new copy, so a change to one does not reach the others laid from the same
    // stack.
    droppedItemOriginal.Instantiate(position, sender.Rotation(), &DroppedItemsContainer())
        .Require<DroppedItem>()
        .SetStack(std::make_shared<EquipmentStack>(stack));
}

void DropingItemsManager::DropUnitCorp(Unit &corp) {
    corp.GetNode().SetParent(&DeatUnitsContainer());
}

} // namespace lochos
