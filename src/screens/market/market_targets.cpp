/*
 * Lets the squad trade by dropping pieces on the markets or dragging them out. A market answers
 * first whether it can give or take a stack, by funds and by room, and the add and remove methods
 * then do the move. Equipment is paid for on the market's side, while consumables are paid for by
 * the squad's slot, so the consumable market only moves stock.
 */
#include "screens/market/market_targets.h"

#include "screens/inventory/drag_kinds.h"
#include "screens/live_records.h"
#include "screens/market/market_consumables_ui.h"
#include "screens/market/market_inventory_ui.h"
#include "screens/market/prices.h"

namespace lochos {

ADropToMe::Outcome DropToEquipmentMarket::Take(const EquipmentStack &offered, ADropToMe &source) {
    // A piece dropped back on an equipment market stays in stock instead of being sold and bought
    // again.
    return dynamic_cast<DropToEquipmentMarket *>(&source) ? Outcome::Refused
                                                          : Transfer(source, offered);
}

bool DropToEquipmentMarket::CanGetFromThisIventory(const AStack &stack,
                                                   const AStack *stackForReplacement) {
    Price need = PriceOf(dynamic_cast<const EquipmentStack &>(stack));
    const auto *replaced = dynamic_cast<const EquipmentStack *>(stackForReplacement);
    // What the buyer gives back counts towards the price, unless it only marks an empty slot.
    if (replaced && !replaced->equipmentStats.empty) {
        // Only the same currency offsets: a price of 100 against a credit of 30 needs 70, and 50
        // against 80 needs 0, not less.
        if (const Price credit = PriceOf(*replaced); credit.currency == need.currency)
            need.amount = std::max(need.amount - credit.amount, 0);
    }
    // Nothing is paid yet; RemoveFromThisInventory charges the price.
    return CheckFunds(need.amount, need.currency);
}

bool DropToEquipmentMarket::AddToThisInventory(const AStack &stack) {
    const auto &sold = dynamic_cast<const EquipmentStack &>(stack);
    MarketInventoryUI &market = *MarketInventoryUI::Instance();
    // Asked before the credit, because AddToInventory throws on a full page and the money would
    // already have been paid out.
    if (market.Fill(sold))
        return false;
    Credit(PriceOf(sold));
    market.AddToInventory(sold);
    return true;
}

void DropToEquipmentMarket::RemoveFromThisInventory(const AStack &stack) {
    const auto &bought = dynamic_cast<const EquipmentStack &>(stack);
    Charge(PriceOf(bought));
    MarketInventoryUI::Instance()->RemoveFtomInventory(bought);
}

bool DropToEquipmentMarket::HasRoomForSwap(const EquipmentStack & /*taken*/,
                                           const EquipmentStack &replaced) const {
    // The taken stack is still in stock when this is asked, and also when Swap adds the replaced
    // one, so the cell it may free does not count.
    return !MarketInventoryUI::Instance()->Fill(replaced);
}

void DropToEquipmentMarket::Swap(const EquipmentStack &taken, const EquipmentStack &replaced) {
    // Sold first so that its credit can help to pay: with 70 in hand, a credit of 30 covers a
    // price of 100. The result is not looked at, so HasRoomForSwap must have agreed beforehand.
    AddToThisInventory(replaced);
    RemoveFromThisInventory(taken);
}

ADropToMe::Outcome DropToConsumableMarket::Receive(const Drag &piece, ADropToMe &source) {
    if (!dynamic_cast<const DragConsumable *>(&piece) ||
        dynamic_cast<DropToConsumableMarket *>(&source))
        return Outcome::Refused;
    return Transfer(source, *piece.Stack());
}

bool DropToConsumableMarket::CanGetFromThisIventory(const AStack &stack,
                                                    const AStack * /*stackForReplacement*/) {
    const auto *supplies = dynamic_cast<const ConsumableStack *>(&stack);
    if (!supplies)
        return false;
    const Price price = PriceOf(*supplies);
    // Checks the price only; DropToConsumable charges it when the stack enters the slot.
    return CheckFunds(price.amount, price.currency);
}

bool DropToConsumableMarket::AddToThisInventory(const AStack &stack) {
    MarketConsumablesUI *market = MarketConsumablesUI::Instance();
    if (!market || market->Fill())
        return false;
    // No credit here, as DropToConsumable already gives the refund when the stack leaves its slot;
    // a second one would pay twice.
    market->AddToInventory(dynamic_cast<const ConsumableStack &>(stack));
    return true;
}

void DropToConsumableMarket::RemoveFromThisInventory(const AStack &stack) {
    // Without a market there is no stock to reduce, and the call does nothing.
    if (MarketConsumablesUI *market = MarketConsumablesUI::Instance())
        market->RemoveFtomInventory(dynamic_cast<const ConsumableStack &>(stack));
}

ADropToMe::Outcome DropToSkillMarket::Receive(const Drag &piece, ADropToMe &source) {
    // Only the kind of piece decides; the source is not checked, unlike in the two targets above.
    return dynamic_cast<const DragSkill *>(&piece) ? Transfer(source, *piece.Stack())
                                                   : Outcome::Refused;
}

} // namespace lochos
