#pragma once

#include "battle/items/equipment.h"
#include "battle/items/stack.h"

namespace lochos {

/// A number of pieces of one kind in one state of wear.
class EquipmentStack final : public AStack {
public:
    EquipmentStack() = default;
    EquipmentStack(Item::MainProperties properties, const EquipmentStats &stats, int count)
        : equipmentMainProperties(std::move(properties)), equipmentStats(stats), _count(count) {}
    EquipmentStack(const Equipment &item, int count)
        : EquipmentStack(item.mainProperties, item.stats, count) {}
    EquipmentStack(const EquipmentStack &other, int count)
        : EquipmentStack(other.equipmentMainProperties, other.equipmentStats, count) {}

    Item::MainProperties equipmentMainProperties;
    EquipmentStats equipmentStats;

    int Count() const { return _count; }
    /// Adds the other stack's pieces and leaves it as it is. Throws for different merchandise.
    void PushItems(const EquipmentStack &stack);
    /// Throws when there are not so many, or for a count below 0. A stack that is left with none
    /// stays where it is.
    void PopItems(int count);

    const Item::MainProperties *MainProperties() const override { return &equipmentMainProperties; }
    Item *GetItem() const override { return nullptr; }
    AnyStats Stats() const override { return equipmentStats; }
    Description GetDescription() const override;

    static void Fields(auto &self, auto &field) {
        field("mainProperties", self._mainProperties);
        field("equipmentMainProperties", self.equipmentMainProperties);
        field("equipmentStats", self.equipmentStats);
        field("count", self._count);
    }
    /// Refuses an impossible count, and a path that leads to no such piece.
    void AfterRead() const;

private:
    int _count = 0;
};

} // namespace lochos
