/*
 * Converts tables written by level into the spawner's assets, whose curves run over difficulty.
 * Each TableOf pairs a list of containers with a curve from RowCurve that picks among them, so
 * both must keep the order of the rows. OverDifficulty does the change of scale for every curve
 * made here, and CountTable also brings the values to shares from 0 to 1.
 */
#include "content/enemies/level_tuning.h"

#include "level/flow/level_info.h"

namespace lochos {
namespace {

/// The level curve that picks each row from its level on.
template <class Row> Curve RowCurve(const std::vector<Row> &rows) {
    // Row i has the value i / last. Rows from levels 1, 3 and 6 give the keys (2.4, 0), (2.6,
    // 0.5), (5.4, 0.5) and (5.6, 1), so each step falls between whole levels and level 3 reads
    // exactly 0.5. The first row also serves the levels below its own. A single row gives no keys,
    // and the division by `last` is never reached with zero.
    std::vector<Curve::Key> steps;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        Check(rows[i].fromLevel > rows[i - 1].fromLevel, "rows must be in order of level");
        const auto level = static_cast<float>(rows[i].fromLevel);
        const auto last = static_cast<float>(rows.size() - 1);
        steps.push_back({level - 0.6F, static_cast<float>(i - 1) / last});
        steps.push_back({level - 0.4F, static_cast<float>(i) / last});
    }
    return OverDifficulty(Curve(std::move(steps)));
}

template <class Container, class Row>
std::vector<Container> Containers(const std::vector<Row> &rows) {
    std::vector<Container> containers;
    containers.reserve(rows.size());
    for (const Row &row : rows)
        containers.push_back({row.oneOf});
    return containers;
}

} // namespace

// Only the times change: if maxWholeLevel is 8, a key at level 4 moves to 0.5.
Curve OverDifficulty(const Curve &byLevel) {
    std::vector<Curve::Key> keys = byLevel.Keys();
    for (Curve::Key &key : keys)
        key.time /= static_cast<float>(LevelInfo{}.maxWholeLevel);
    return Curve(std::move(keys));
}

// Keys with the values 4, 12 and 10 give a minimum of 4, a maximum of 12 and the shares 0, 1 and
// 0.75. An empty curve must be refused first, as minmax needs at least one element.
SOCount CountTable(const Curve &byLevel) {
    Check(!byLevel.Keys().empty(), "a count is missing");
    const auto [least, most] = std::ranges::minmax(byLevel.Keys(), {}, &Curve::Key::value);
    std::vector<Curve::Key> shares = byLevel.Keys();
    for (Curve::Key &key : shares)
        key.value = InverseLerp(least.value, most.value, key.value);
    return {.countLevelDependency = OverDifficulty(Curve(std::move(shares))),
            .minCount = RoundToInt(least.value),
            .maxCount = RoundToInt(most.value)};
}

SOSquadSpawnerEquipmentResourse TableOf(const std::vector<EquipmentRow> &rows) {
    SOSquadSpawnerEquipmentResourse table{.equipmentLevelDependency = RowCurve(rows)};
    for (const EquipmentRow &row : rows)
        table.equipmentByLevel.push_back({row.oneOf, row.wear});
    return table;
}

SOSquadSpawnerMoneyResourse TableOf(const std::vector<LevelRow<const Money *>> &rows) {
    return {RowCurve(rows), Containers<SOSquadSpawnerMoneyResourse::MoneyContainer>(rows)};
}

SOSquadSpawnerSkillsResourse TableOf(const SlotRows<Skill> &skills) {
    // The chance is still by level and needs converting, whereas RowCurve has already converted
    // its own result.
    return {OverDifficulty(skills.chance), RowCurve(skills.rows),
            Containers<SOSquadSpawnerSkillsResourse::SkillContainer>(skills.rows)};
}

SOSquadSpawnerConsumablesResourse TableOf(const SlotRows<Consumable> &consumables) {
    return {OverDifficulty(consumables.chance), RowCurve(consumables.rows),
            Containers<SOSquadSpawnerConsumablesResourse::ConsumableContainer>(consumables.rows)};
}

} // namespace lochos
