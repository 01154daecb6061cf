#pragma once

#include "battle/items/description.h"
#include "battle/items/equipment_stats.h"
#include "battle/items/item.h"

#include <memory>
#include <variant>

namespace lochos {

class ExecutableStats;

/// What a slot, a backpack cell, a market cell or a heap on the ground holds: an item's display
/// data with its numbers.
class AStack : public IDescriptionable {
public:
    using AnyStats = std::variant<EquipmentStats, std::shared_ptr<const ExecutableStats>>;

    virtual ~AStack() = default;

    /// Null when the stack holds nothing.
    virtual const Item::MainProperties *MainProperties() const {
        return GetItem() ? &_mainProperties : nullptr;
    }
    /// The skill or consumable held, or null. A stack of equipment is bound to no item.
    virtual Item *GetItem() const = 0;
    virtual AnyStats Stats() const = 0;

    /// Takes the display data from the item again; without an item there is none.
    void ResetMainProperties() {
        const Item *item = GetItem();
        _mainProperties = item ? item->mainProperties : Item::MainProperties{};
    }

protected:
    AStack() = default;
    AStack(const AStack &) = default;
    AStack &operator=(const AStack &) = default;

    Item::MainProperties _mainProperties;
};

} // namespace lochos
