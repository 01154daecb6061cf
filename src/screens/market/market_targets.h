#pragma once

#include "screens/inventory/drop_to_me.h"

namespace lochos {

/// The equipment market's area: it pays for what it takes, and charges for what it gives up.
class DropToEquipmentMarket final : public AEquipmentTarget {
public:
    /// The player must afford the stack, less replaced pieces that are priced in the same currency.
    bool CanGetFromThisIventory(const AStack &stack, const AStack *stackForReplacement) override;
    bool AddToThisInventory(const AStack &stack) override;
    void RemoveFromThisInventory(const AStack &stack) override;
    bool HasRoomForSwap(const EquipmentStack &taken, const EquipmentStack &replaced) const override;
    /// The credit comes first, since the charge may lean on it.
    void Swap(const EquipmentStack &taken, const EquipmentStack &replaced) override;

private:
    Outcome Take(const EquipmentStack &offered, ADropToMe &source) override;
};

/// The consumable market's area. It only checks the price: the squad's slots move the money.
class DropToConsumableMarket final : public ADropToMe {
public:
    bool CanGetFromThisIventory(const AStack &stack, const AStack *stackForReplacement) override;
    bool AddToThisInventory(const AStack &stack) override;
    void RemoveFromThisInventory(const AStack &stack) override;

private:
    Outcome Receive(const Drag &piece, ADropToMe &source) override;
};

/// The list of skills. Every skill stays on offer, so one that is dropped here only leaves its
/// slot.
class DropToSkillMarket final : public ADropToMe {
public:
    bool AddToThisInventory(const AStack & /*stack*/) override { return true; }
    void RemoveFromThisInventory(const AStack & /*stack*/) override {}

private:
    Outcome Receive(const Drag &piece, ADropToMe &source) override;
};

} // namespace lochos
