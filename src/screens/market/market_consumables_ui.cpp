/*
 * Keeps the consumables on sale and draws them in the order of their ids. OnStart stocks the
 * market, and each later addition or removal changes the stock and redraws at once. Removal looks
 * a stack up by its contents, because drawing sorts the stock itself and positions do not last.
 */
#include "screens/market/market_consumables_ui.h"

#include "engine/core/random.h"
#include "screens/market/prices.h"
#include "screens/market/stock_errors.h"

#include <algorithm>

namespace lochos {

void MarketConsumablesUI::OnStart() {
    if (autoFillMarket)
        AutoFill();
    AInventoryUI::OnStart();
}

void MarketConsumablesUI::AutoFill() {
    constexpr std::size_t FREE_CELLS = 2;
    // With 8 cells this fills places 0 to 5. The sum is on the left because the size is unsigned:
    // subtracting 2 from a size of 1 would wrap around. Places count from 0 whatever is in stock,
    // so the stock should be empty.
    for (std::size_t place = 0; place + FREE_CELLS < items.size(); ++place) {
        const bool donated = place < donateOriginalConsumables.size();
        // Without a random pool, stocking ends after the donated kinds.
        if (!donated && originalConsumables.empty())
            break;
        Consumable &kind = donated ? *donateOriginalConsumables[place]
                                   : *Random::Shared().Pick(originalConsumables);
        // A stack of one, made to ask for the limit; a kind without a limit is sold singly.
        const ConsumableStack one(&kind, kind.DefaultStats(), 1);
        AddToInventory({one, StackLimit(one).value_or(1)});
    }
}

void MarketConsumablesUI::AddToInventory(const ConsumableStack &stack) {
    if (Fill())
        throw std::logic_error(StockErrors::NO_ROOM);
    inventory.push_back(stack);
    RefreshUI();
}

void MarketConsumablesUI::RemoveFtomInventory(const ConsumableStack &stack) {
    const auto same = std::ranges::find_if(inventory, [&stack](const ConsumableStack &stocked) {
        // Stats are not compared; of several equal stacks the first goes.
        return stocked.GetConsumable()->id == stack.GetConsumable()->id &&
               stocked.Count() == stack.Count();
    });
    if (same == inventory.end())
        throw std::logic_error(StockErrors::NOT_IN_STOCK);
    inventory.erase(same);
    RefreshUI();
}

void MarketConsumablesUI::DrawCells() {
    std::ranges::stable_sort(
        inventory, {}, [](const ConsumableStack &stack) { return stack.GetConsumable()->id; });
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < inventory.size())
            SetConsumable(inventoryItemOriginal, *items[i], inventory[i], true);
        else
            ClearCell(*items[i]);
    }
}

} // namespace lochos
