#pragma once

#include "battle/items/equipment_stats.h"
#include "battle/items/item.h"

namespace lochos {

/// A helmet, body armour, shield or weapon. Its template is also what a soldier is seen to wear.
class Equipment : public Item {
public:
    /// A piece's name in it is its key in tuning/equipment.json, such as "shield_hoplon".
    static constexpr std::string_view FOLDER = "Prefabs/Items/Equipment/";

    EquipmentStats stats;
};

} // namespace lochos
