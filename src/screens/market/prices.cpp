/*
 * Prices a stack and passes money in and out through the live score, where an amount of zero or
 * less moves nothing.
 */
#include "screens/market/prices.h"

#include "data/progress/player_progress.h"
#include "screens/live_records.h"

namespace lochos {

Price PriceOf(const EquipmentStack &stack) {
    return {stack.equipmentStats.Cost() * stack.Count(), stack.equipmentMainProperties.currency};
}

Price PriceOf(const ConsumableStack &stack) {
    // Stats that are not ISkillCostable give a price of 0.
    const auto *priced = stack.ConsumableStats()->As<ISkillCostable>();
    return {priced && !IsRemnant(stack) ? priced->Cost() : 0, stack.MainProperties()->currency};
}

std::optional<int> StackLimit(const ConsumableStack &stack) {
    if (const auto *limited = stack.ConsumableStats()->As<IStackCountConstraintable>())
        return limited->MaxCount();
    return {};
}

bool IsRemnant(const ConsumableStack &stack) {
    // Without a limit the count is compared with itself, so the stack is no remnant. With a limit
    // of 5, a silver stack of 3 is one.
    return StackLimit(stack).value_or(stack.Count()) != stack.Count() &&
           stack.MainProperties()->currency != Currency::GOLD;
}

void Charge(Price price) {
    if (price.amount > 0)
        LiveProgress().Score().SpendMoney(static_cast<float>(price.amount), price.currency);
}

void Credit(Price price) {
    if (price.amount > 0)
        LiveProgress().Score().EarnMoney(static_cast<float>(price.amount), price.currency);
}

} // namespace lochos
