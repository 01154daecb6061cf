#pragma once

#include "battle/items/equipment_stack.h"
#include "battle/skills/executable_stats_of.h"
#include "engine/app.h"

namespace lochos::test {

/// The stats of the made-up skill and consumables of ItemStage.
struct DrillStats : ExecutableStatsOf<DrillStats>, ISkillLockable, IStackCountConstraintable {
    Damage damage{10, 2};
    int arrows = 2;
    UnitStatsModifier phase;
    bool unlocked = false;

    bool Unlocked() const override { return unlocked; }
    void Unlock() override { unlocked = true; }
    int MaxCount() const override { return 30; }
    Description GetDescription() const override {
        return {.stats = {{"arrows", std::to_string(arrows), true}},
                .cost = Description::CostInfo{.costAll = 100}};
    }

    static void Fields(auto &self, auto &field) {
        field("damage", self.damage);
        field("arrows", self.arrows);
        field("phase", self.phase);
        field("unlocked", self.unlocked);
    }
};

/// An empty stage in English with the game's equipment, the skill "drill", and the consumables
/// "darts", for silver, and "gilded_darts", for gold.
AppConfig ItemStage();

/// New pieces of the game's equipment.
EquipmentStack Pieces(std::string_view name, int count = 1);

} // namespace lochos::test
