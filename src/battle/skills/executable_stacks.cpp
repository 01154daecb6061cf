/*
 * Joins an item to the stats it is used with, and builds the description of both. Setters store
 * the new value first and raise their event last, so a listener already finds it in the stack.
 * Loading raises nothing: AfterRead turns the saved path into an item, and ApplyLoadedData takes
 * the item over from a loaded stack. GetStats fills in missing stats, while code that reads _stats
 * directly sees null until then.
 */
#include "battle/skills/executable_stacks.h"

#include "data/text/extensions.h"
#include "data/text/localized_strings.h"
#include "engine/storage/fields.h"

#include <algorithm>

namespace lochos {
namespace {

void Append(Description::Lines &lines, const Description::Lines &more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

/// The item that a saved stack names, or null for an empty one.
template <class T> T *FindSavedItem(const Item::MainProperties &saved) {
    T *item = Item::Find<T>(saved.pathToPrefab);
    // A path that names something but finds no T fails here, so that a lost template is not taken
    // for an empty stack.
    Check(item || saved.pathToPrefab.empty(), "there is no such item");
    return item;
}

/// Works out whichever of the two prices is missing.
Description::CostInfo Completed(Description::CostInfo cost, int count) {
    // A total of 100 for 20 items gives 5 for one; 3 for one gives 60 for all 20. With a count of
    // 0 a missing price for one stays missing, which avoids a division by zero.
    if (cost.costAll && !cost.costPerOne && count > 0)
        cost.costPerOne = *cost.costAll / count;
    else if (cost.costPerOne && !cost.costAll)
        cost.costAll = *cost.costPerOne * count;
    return cost;
}

} // namespace

const ExecutableStatsPtr &AExecutableStack::GetStats() const {
    // Fills the mutable member during a const read, without raising OnStatsChanged. The caller
    // gets a reference to that member, so a later SetStats or ApplyLoadedData changes what it
    // sees.
    if (const Executable *item = GetItem(); item && !_stats)
        _stats = item->DefaultStats();
    return _stats;
}

// By value: a handler may set the stats again, and each is told those of this call.
void AExecutableStack::SetStats(ExecutableStatsPtr stats) { // NOLINT(*-unnecessary-value-param)
    _stats = stats;
    OnStatsChanged.Raise(stats);
}

Description AExecutableStack::DescribeItem() const {
    const Executable *item = GetItem();
    if (!item)
        return {};
    Description description = item->GetDescription();
    description.icon = item->mainProperties.icon;
    description.useType = Tools::Extensions::GetNameLocalise(item->useType);
    return description;
}

SkillStack::SkillStack(Skill *skill, ExecutableStatsPtr stats)
    : AExecutableStack(std::move(stats)) {
    SetSkill(skill);
}

void SkillStack::SetSkill(Skill *skill) {
    _skill = skill;
    ResetMainProperties();
    OnSkillChanged.Raise(skill);
}

void SkillStack::ApplyLoadedData(const SkillStack *data) {
    if (!data || !data->_skill || data->_skill == _skill)
        return;
    _skill = data->_skill;
    // Dropped so that the next GetStats takes the new skill's defaults. A stack that already holds
    // this skill has returned above and keeps its stats, upgrades included.
    _stats = nullptr;
    ResetMainProperties();
}

Description SkillStack::GetDescription() const {
    Description description = DescribeItem();
    if (!_skill || !_stats)
        return description;

    const Description numbers = _stats->GetDescription();
    Append(description.constraints, numbers.constraints);
    Append(description.stats, numbers.stats);
    Append(description.secondStats, numbers.secondStats);
    description.statsName = numbers.statsName;
    description.secondStatsName = numbers.secondStatsName;
    if (numbers.cost)
        description.cost = {.costPerOne = numbers.cost->costPerOne,
                            .costCurrency = _skill->mainProperties.currency};
    return description;
}

void SkillStack::AfterRead() {
    // The lookup comes first, because the path it needs lies in the main properties that are then
    // reset.
    _skill = FindSavedItem<Skill>(_mainProperties);
    ResetMainProperties();
}

ConsumableStack::ConsumableStack(Consumable *consumable, ExecutableStatsPtr stats, int count)
    : AExecutableStack(std::move(stats)), _count(count) {
    SetConsumable(consumable);
}

void ConsumableStack::SetConsumable(Consumable *consumable) {
    _consumable = consumable;
    ResetMainProperties();
    OnConsumableChanged.Raise(consumable);
}

int ConsumableStack::MaxCount() const {
    const auto *limited = _stats ? _stats->As<IStackCountConstraintable>() : nullptr;
    return limited ? limited->MaxCount() : -1;
}

void ConsumableStack::ApplyLoadedData(const ConsumableStack *data) {
    if (!data)
        return;
    _count = data->_count;
    if (!data->_consumable || data->_consumable == _consumable)
        return;
    _consumable = data->_consumable;
    _stats = nullptr;
    ResetMainProperties();
}

Description ConsumableStack::GetDescription() const {
    Description description = DescribeItem();
    if (!_consumable || !_stats)
        return description;

    const Description numbers = _stats->GetDescription();
    description.constraints = numbers.constraints;
    description.stats = numbers.stats;

    // An opened stack is worth nothing, unless it was bought for gold.
    const Currency currency = _consumable->mainProperties.currency;
    // Under a limit of 20, a stack of 15 is opened: it shows a price in gold, or else the warning.
    // The interface is tested first because MaxCount gives -1 without a limit, and every real
    // count would differ from that.
    const bool opened = _stats->As<IStackCountConstraintable>() && _count != MaxCount();
    if (numbers.cost && (!opened || currency == Currency::GOLD)) {
        description.cost = Completed(*numbers.cost, _count);
        description.cost->costCurrency = currency;
    } else if (numbers.cost) {
        // Else a player sells it back and wonders where the money went.
        description.constraints.push_back(
            {LocalizedStrings::attention(), LocalizedStrings::opened_stack_worthless(), false});
    }
    return description;
}

void ConsumableStack::AfterRead() {
    _consumable = FindSavedItem<Consumable>(_mainProperties);
    ResetMainProperties();

    // A saved -3 becomes 0, and 25 under a limit of 20 becomes 20. The limit comes from a fresh
    // copy of the defaults, which leaves _stats alone.
    _count = std::max(_count, 0);
    const ExecutableStatsPtr stats = _consumable ? _consumable->DefaultStats() : nullptr;
    if (const auto *limited = stats ? stats->As<IStackCountConstraintable>() : nullptr)
        _count = std::min(_count, limited->MaxCount());
}

} // namespace lochos
