#pragma once

#include "battle/items/equipment_stats.h"
#include "screens/inventory/drop_to_me.h"

namespace lochos {

/// One cell of the backpack. It takes at most one piece for each soldier.
class DropToInventory final : public AEquipmentTarget {
public:
    explicit DropToInventory(int index) : cellIndex(index) {}

    int cellIndex;

    bool AddToThisInventory(const AStack &stack) override;
    /// Throws when the cell holds something else.
    void RemoveFromThisInventory(const AStack &stack) override;
    bool HasRoomForSwap(const EquipmentStack &taken, const EquipmentStack &replaced) const override;

private:
    Outcome Take(const EquipmentStack &offered, ADropToMe &source) override;
    /// Null for an empty cell.
    EquipmentStack *Held() const;
};

/// One worn slot, which stands for exactly one piece on each soldier. What is replaced goes to
/// where the new pieces came from.
class DropToEquipment final : public AEquipmentTarget {
public:
    explicit DropToEquipment(EquipmentStats::TypeOfEquipment slot) : _slot(slot) {}

    /// Refuses, with a toast, a shield and a weapon that do not go together.
    bool AddToThisInventory(const AStack &stack) override;
    /// Throws for the weapon.
    void RemoveFromThisInventory(const AStack &stack) override;
    int CountOnOffer(const EquipmentStack &dragged) const override;

private:
    Outcome Take(const EquipmentStack &offered, ADropToMe &source) override;

    EquipmentStats::TypeOfEquipment _slot;
};

/// The ground around the squad. Each soldier lays down one piece of what is dropped here, and any
/// more stay where they were.
class DropToGround final : public AEquipmentTarget {
public:
    bool AddToThisInventory(const AStack &stack) override;
    void RemoveFromThisInventory(const AStack &stack) override;
    int CountOnOffer(const EquipmentStack &dragged) const override;

private:
    Outcome Take(const EquipmentStack &offered, ADropToMe &source) override;
};

} // namespace lochos
