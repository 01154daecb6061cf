#pragma once

#include "battle/ai/level_tables.h"
#include "engine/storage/fields.h"

// The tuning files of enemies and rewards speak of levels: 1 is the first of the campaign, 8 its
// last, and they count on after it. These records read such tables and turn them into the assets,
// whose curves run over the difficulty.

namespace lochos {

/// The same curve over the difficulty.
Curve OverDifficulty(const Curve &byLevel);

/// The count that a curve gives by level.
SOCount CountTable(const Curve &byLevel);

/// What may be drawn from one level on, until the next row takes over. An entry that is listed
/// twice is twice as likely.
template <class Entry> struct LevelRow {
    int fromLevel = 1;
    std::vector<Entry> oneOf;

    static void Fields(auto &self, auto &field) {
        field("fromLevel", self.fromLevel);
        field("oneOf", self.oneOf);
    }
    void AfterRead() const { Check(!oneOf.empty(), "a row needs something to draw"); }
};

struct EquipmentRow : LevelRow<Ref<Equipment>> {
    std::vector<EquipmentStats::Durability> wear{EquipmentStats::Durability::NEW};

    static void Fields(auto &self, auto &field) {
        LevelRow::Fields(self, field);
        field("wear", self.wear);
    }
};

/// Skills or consumables, with the chance by level that each of the two slots holds one.
template <class Kind> struct SlotRows {
    Curve chance;
    std::vector<LevelRow<Ref<Kind>>> rows;

    static void Fields(auto &self, auto &field) {
        field("chance", self.chance);
        field("rows", self.rows);
    }
};

/// Each throws unless the rows are in order of level.
SOSquadSpawnerEquipmentResourse TableOf(const std::vector<EquipmentRow> &rows);
SOSquadSpawnerMoneyResourse TableOf(const std::vector<LevelRow<const Money *>> &rows);
SOSquadSpawnerSkillsResourse TableOf(const SlotRows<Skill> &skills);
SOSquadSpawnerConsumablesResourse TableOf(const SlotRows<Consumable> &consumables);

} // namespace lochos
