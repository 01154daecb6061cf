#pragma once

#include "battle/skills/executable_stacks.h"
#include "screens/inventory/inventory_ui.h"

#include <vector>

namespace lochos {

/// The consumables on sale, one whole stack to a cell. The stock lasts as long as the scene, and
/// its stacks never merge.
class MarketConsumablesUI final : public AInventoryUI {
public:
    Template inventoryItemOriginal;
    std::vector<Ref<Node>> items;
    bool autoFillMarket = true;
    /// These are always in stock; the rest is drawn at random from `originalConsumables`.
    std::vector<Ref<Consumable>> donateOriginalConsumables;
    std::vector<Ref<Consumable>> originalConsumables;

    static MarketConsumablesUI *Instance() { return _instance; }

    const std::vector<ConsumableStack> &GetStock() const { return inventory; }
    /// Every cell is taken.
    bool Fill() const { return inventory.size() >= items.size(); }
    /// Stocks all cells but two, which stay free for what the squad sells.
    void AutoFill();
    /// Throws when the stock is full.
    void AddToInventory(const ConsumableStack &stack);
    /// Removes one stack of that consumable and count. Throws when there is none.
    void RemoveFtomInventory(const ConsumableStack &stack);

    void OnAwake() override { _instance = this; }
    void OnStart() override;

private:
    void DrawCells() override;

    static inline Ref<MarketConsumablesUI> _instance;

    std::vector<ConsumableStack> inventory;
};

} // namespace lochos
