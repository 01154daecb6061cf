#pragma once

#include "data/progress/currency.h"

#include <optional>

namespace lochos {

class ConsumableStack;
class EquipmentStack;

/// What a whole stack costs. Buying and selling use the same price.
struct Price {
    int amount = 0;
    Currency currency = Currency::SILVER;
};

Price PriceOf(const EquipmentStack &stack);
/// That of a full stack, or nothing for a remnant.
Price PriceOf(const ConsumableStack &stack);

/// The count of a full stack, if the consumable has one.
std::optional<int> StackLimit(const ConsumableStack &stack);
/// It has been partly used and is not priced in gold.
bool IsRemnant(const ConsumableStack &stack);

/// Take from and add to the player's balance. A charge must have been checked first.
void Charge(Price price);
void Credit(Price price);

} // namespace lochos
