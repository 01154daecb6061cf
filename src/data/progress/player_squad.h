#pragma once

#include "battle/items/equipment_stack.h"
#include "battle/skills/executable_stacks.h"

#include <memory>
#include <vector>

namespace lochos {

class Inventory;
class Squad;

/// The player's squad as it is kept between levels and between runs.
class DSPlayerSquad {
public:
    using Backpack = std::vector<std::shared_ptr<EquipmentStack>>;

    DSPlayerSquad();

    /// No squad is stored, and the rest means nothing.
    bool IsEmpty() const { return _isEmpty; }
    /// Null in an empty record.
    const EquipmentStack *Helmet() const { return _helmetStack.get(); }
    const EquipmentStack *Body() const { return _bodyStack.get(); }
    const EquipmentStack *Shield() const { return _shieldStack.get(); }
    const EquipmentStack *Weapon() const { return _weaponStack.get(); }
    /// Never null.
    const ConsumableStack *FirstConsumable() const { return &_firstConsumable; }
    const ConsumableStack *SecondConsumable() const { return &_secondConsumable; }
    /// Of a stored squad: as many cells as an Inventory has, null where empty.
    const Backpack &GetInventory() const { return _inventory; }
    /// The number of soldiers.
    int Count() const { return _count; }
    /// One for each soldier, in the order of their slots.
    const std::vector<float> &Health() const { return _health; }

    /// Stores the live squad. The backpack's stacks are shared with it; all else is copied.
    void SetSquadValues(const Squad &squad);
    void SetSquadValues(const Inventory &inventory, std::vector<float> health);

    void Reset() { *this = {}; }
    /// Null stands for an empty record.
    void ApplyLoadedData(const DSPlayerSquad *data);
    /// The other's squad replaces this one.
    void Merge(const DSPlayerSquad &other);

    static void Fields(auto &self, auto &field) {
        field("isEmpty", self._isEmpty);
        field("helmetStack", self._helmetStack);
        field("bodyStack", self._bodyStack);
        field("shieldStack", self._shieldStack);
        field("weaponStack", self._weaponStack);
        field("firstConsumable", self._firstConsumable);
        field("secondConsumable", self._secondConsumable);
        field("inventory", self._inventory);
        field("count", self._count);
        field("health", self._health);
    }
    /// Empties the cells that hold nothing, and refuses a squad that could not be raised again.
    void AfterRead();

private:
    /// Takes all but the consumables, with fresh icons.
    void TakeSoldiers(const DSPlayerSquad &other);

    bool _isEmpty = true;
    std::shared_ptr<EquipmentStack> _helmetStack;
    std::shared_ptr<EquipmentStack> _bodyStack;
    std::shared_ptr<EquipmentStack> _shieldStack;
    std::shared_ptr<EquipmentStack> _weaponStack;
    ConsumableStack _firstConsumable;
    ConsumableStack _secondConsumable;
    Backpack _inventory;
    int _count;
    std::vector<float> _health;
};

} // namespace lochos
