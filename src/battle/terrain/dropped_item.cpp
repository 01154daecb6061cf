#include "battle/terrain/dropped_item.h"

#include "battle/items/equipment_stack.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace lochos {

namespace {

/// A piece's picture on the ground is named like its icon.
Sprite LootPicture(Sprite icon) {
    if (!icon)
        return {};
    const std::string &key = icon.Key();
    return Sprite::TryFind("loot/" + key.substr(key.rfind('/') + 1));
}

} // namespace

void DroppedItem::SetStack(std::shared_ptr<EquipmentStack> stack) {
    _stack = std::move(stack);
    GetNode().Require<SpriteRenderer>().SetSprite(
        _stack ? LootPicture(_stack->equipmentMainProperties.icon) : Sprite());
}

} // namespace lochos
