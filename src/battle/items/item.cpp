#include "battle/items/item.h"

#include "engine/storage/resources.h"

#include <algorithm>

namespace lochos {

void Item::MainProperties::ResetIcon() {
    if (const Item *item = Find(pathToPrefab))
        icon = item->mainProperties.icon;
}

Item *Item::FindAny(std::string_view path) {
    // The path may come from a save, which must not be able to have any other template built.
    std::string key(path);
    std::ranges::replace(key, '\\', '/');
    if (!key.starts_with("Prefabs/Items/"))
        return nullptr;
    const Template found = Resources::Get().FindTemplate(key);
    return found ? found.Read<Item>() : nullptr;
}

} // namespace lochos
