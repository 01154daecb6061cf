/*
 * Turns the difficulty of the current level into counts, chances and drawn items. The difficulty
 * is read afresh for each decision and put through a curve, whose value scales a count, is weighed
 * against a random number or selects a container. A random entry of that container is then drawn;
 * equipment, skills and consumables are wrapped in a new stack that the caller shares in owning,
 * while money is returned as a pointer to the table's own entry.
 */
#include "battle/ai/level_tables.h"

#include "engine/core/random.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"

namespace lochos {
namespace {

/// The container for the current difficulty; an empty one when there are none.
template <class Container>
const Container &ByLevel(const std::vector<Container> &containers, const Curve &curve) {
    // Static because the function returns a reference, which must outlive the call.
    static const Container none;
    if (containers.empty())
        return none;
    const auto last = static_cast<float>(containers.size() - 1);
    // The clamp keeps the index valid whatever the curve gives. With four containers, a value of
    // 0.6 becomes 1.8 and rounds to index 2, the third one. Rounding gives the first and last
    // containers only half the span of those between.
    return containers[static_cast<std::size_t>(
        RoundToInt(Clamp01(curve.Evaluate(CurrentDifficulty())) * last))];
}

template <class Entry> Entry DrawOrNull(const std::vector<Entry> &entries) {
    return entries.empty() ? nullptr : Random::Shared().Pick(entries);
}

bool Happens(const Curve &chance) {
    return chance.Evaluate(CurrentDifficulty()) > Random::Shared().Value();
}

} // namespace

float CurrentDifficulty() {
    const GameManager *game = GameManager::Instance();
    return game ? game->CurrentLevel().WholeLevelT() : 0;
}

// With bounds of 10 and 30, a curve value of 0.25 gives 15. The curve is not clamped here, so a
// value outside 0 to 1 leads past the bounds.
int SOCount::CountByLevel() const {
    return RoundToInt(static_cast<float>(minCount) +
                      countLevelDependency.Evaluate(CurrentDifficulty()) *
                          static_cast<float>(maxCount - minCount));
}

// The 1 is added because Range leaves out its upper bound.
int SOCount::RandomCount() const { return Random::Shared().Range(minCount, maxCount + 1); }

std::shared_ptr<EquipmentStack> SOSquadSpawnerEquipmentResourse::EquipmentByLevel() const {
    const EquipmentContainer &container = ByLevel(equipmentByLevel, equipmentLevelDependency);
    // Both lists need an entry, because the drawn piece is dereferenced and the durability is
    // picked without a further test.
    if (container.randomEquipment.empty() || container.durability.empty())
        return nullptr;
    auto stack = std::make_shared<EquipmentStack>(*DrawOrNull(container.randomEquipment), 1);
    // Changes the stack's own copy of the stats, so the piece in the table keeps its durability.
    stack->equipmentStats.durability = Random::Shared().Pick(container.durability);
    return stack;
}

const Money *SOSquadSpawnerMoneyResourse::MoneyByLevel() const {
    return DrawOrNull(ByLevel(moneyByLevel, moneyLevelDependency).randomItems);
}

bool SOSquadSpawnerSkillsResourse::AllowOwnSkill() const {
    return Happens(skillChanseLevelDependency);
}

std::shared_ptr<SkillStack> SOSquadSpawnerSkillsResourse::SkillByLevel() const {
    Skill *skill = DrawOrNull(ByLevel(skillsByLevel, skillLevelDependency).randomSkills);
    return skill ? std::make_shared<SkillStack>(skill, skill->DefaultStats()) : nullptr;
}

bool SOSquadSpawnerConsumablesResourse::AllowOwnConsumable() const {
    return Happens(consumableChanseLevelDependency);
}

std::shared_ptr<ConsumableStack> SOSquadSpawnerConsumablesResourse::ConsumableByLevel() const {
    Consumable *item =
        DrawOrNull(ByLevel(consumablesByLevel, consumableLevelDependency).randomConsumables);
    return item ? std::make_shared<ConsumableStack>(item, item->DefaultStats(), 1) : nullptr;
}

} // namespace lochos
