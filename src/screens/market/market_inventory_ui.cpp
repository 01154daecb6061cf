/*
 * Keeps the market's equipment stock and shows the page of one type. Find decides which stack a
 * piece belongs to, and Fill, AddToInventory and RemoveFtomInventory all rest on it, so that equal
 * pieces merge into one stack. FillMarketInventory stocks the market at the start, and
 * SortEquipmentByType switches pages through SetCurrentEquipmentType. Changes of the stock show
 * only after a RefreshUI.
 */
#include "screens/market/market_inventory_ui.h"

#include "data/progress/player_progress.h"
#include "engine/storage/resources.h"
#include "engine/ui/toggle.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/live_records.h"
#include "screens/market/stock_errors.h"

#include <algorithm>

namespace lochos {

MarketInventoryUI::Stock::const_iterator
MarketInventoryUI::Find(const EquipmentStack &stack) const {
    // Counts play no part in the match, only the stats do.
    return std::ranges::find_if(inventory, [&stack](const auto &stocked) {
        return stocked->equipmentStats.Equals(stack.equipmentStats);
    });
}

bool MarketInventoryUI::Fill(const EquipmentStack &stack) const {
    const auto onItsPage = [&stack](const auto &stocked) {
        return stocked->equipmentStats.type == stack.equipmentStats.type;
    };
    // A stack that matches one in stock always fits, as it needs no new cell. With 12 cells and 12
    // stacks of a type, a thirteenth kind of that type is refused, while other types are not
    // affected.
    return Find(stack) == inventory.end() &&
           std::ranges::count_if(inventory, onItsPage) >= std::ssize(items);
}

void MarketInventoryUI::AddToInventory(const EquipmentStack &stack) {
    if (Fill(stack))
        throw std::logic_error(StockErrors::NO_ROOM);
    if (const auto same = Find(stack); same != inventory.end())
        (*same)->PushItems(stack);
    else
        inventory.push_back(std::make_shared<EquipmentStack>(stack));
}

void MarketInventoryUI::RemoveFtomInventory(const EquipmentStack &stack) {
    const auto same = Find(stack);
    if (same == inventory.end())
        throw std::logic_error(StockErrors::NOT_IN_STOCK);
    (*same)->PopItems(stack.Count());
    // Taking 25 of 30 pieces leaves a stack of 5; taking all 30 removes the stack and frees its
    // cell.
    if ((*same)->Count() == 0)
        inventory.erase(same);
}

void MarketInventoryUI::SetCurrentEquipmentType(Type type) {
    // On a hidden market only the type is noted, and the page is drawn when the market is shown.
    currentType = type;
    RefreshUI();
}

void MarketInventoryUI::DrawCells() {
    // Moves on only for stacks of the current type, so the page has no gaps. It does not run past
    // the end as long as the cells stay the same, because Fill limits the stacks of each type to
    // their number.
    auto cell = items.begin();
    for (const auto &stack : inventory) {
        if (stack->equipmentStats.type != currentType)
            continue;
        auto &piece =
            dynamic_cast<DragEquipment &>(*SetImage(inventoryItemOriginal, **cell++, stack, true));
        // SetImage gave the piece its stack before this flag was set, so the stack is set again
        // and the piece presented with the flag on.
        piece.showNewEquipment = true;
        piece.SetStack(stack);
        piece.Present();
    }
    for (; cell != items.end(); ++cell)
        ClearCell(**cell);
}

void FillMarketInventory::Fill(MarketInventoryUI &inventory) const {
    auto kinds = Resources::Get().LoadAllComponents<Equipment>(pathToEquipmentResources);
    // Stable, so kinds of one type keep the order in which they were loaded, and the pages show
    // them in it.
    std::ranges::stable_sort(kinds, {}, [](const Equipment *kind) { return kind->stats.type; });
    for (const Equipment *kind : kinds)
        if (LiveProgress().GetEquipment().IsThisEquipmantAllowed(kind->stats))
            inventory.AddToInventory({*kind, PIECES_OF_EACH});
}

void FillMarketInventory::OnStart() {
    auto &inventory = GetNode().Require<MarketInventoryUI>();
    Fill(inventory);
    // Adding does not redraw, and the market may already have drawn itself while empty.
    inventory.RefreshUI();
}

void SortEquipmentByType::SetFilterToInventory(bool togle) const {
    // A toggle also reports being switched off. With onlyIfToggleIsOn that report is ignored, so
    // it cannot take the page back from the toggle that was just switched on.
    if (togle || !onlyIfToggleIsOn)
        inventoryIU->SetCurrentEquipmentType(type);
}

void SortEquipmentByType::OnAwake() {
    GetNode().Require<Toggle>().OnValueChanged.Add(this,
                                                   &SortEquipmentByType::SetFilterToInventory);
}

void SortEquipmentByType::OnEnable() {
    if (initOnEnable)
        SetFilterToInventory(GetNode().Require<Toggle>().IsOn());
}

void SortEquipmentByType::OnStart() {
    if (initOnStart)
        SetFilterToInventory(GetNode().Require<Toggle>().IsOn());
}

void SortEquipmentByType::OnFrame() {
    // Checked at each frame, so the marker goes out without any event once no kind of this type is
    // new.
    const auto isNewHere = [this](const auto &kind) { return kind.isNew && kind.type == type; };
    if (newKindMarker)
        newKindMarker->SetActive(
            std::ranges::any_of(LiveProgress().GetEquipment().allowedEquipmentId, isNewHere));
}

} // namespace lochos
