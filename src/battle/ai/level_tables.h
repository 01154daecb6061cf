#pragma once

#include "battle/items/equipment_stack.h"
#include "battle/items/money.h"
#include "battle/skills/executable_stacks.h"
#include "engine/core/curve.h"

#include <memory>
#include <vector>

// The shared tables from which spawners and breakable things draw. Each curve is read at the
// current difficulty, and every call draws anew. A level curve picks one of the containers, from
// the first at 0 to the last at 1; each entry of that container then has the same chance.

namespace lochos {

/// LevelInfo::WholeLevelT of the level being played; 0 where there is no game.
float CurrentDifficulty();

struct SOCount {
    Curve countLevelDependency;
    int count = 0;
    int minCount = 0;
    int maxCount = 0;

    /// From `minCount` where the curve is 0 to `maxCount` where it is 1.
    int CountByLevel() const;
    /// From `minCount` to `maxCount`, both included.
    int RandomCount() const;
};

struct SOSquadSpawnerEquipmentResourse {
    struct EquipmentContainer {
        std::vector<Ref<Equipment>> randomEquipment;
        std::vector<EquipmentStats::Durability> durability;
    };

    Curve equipmentLevelDependency;
    std::vector<EquipmentContainer> equipmentByLevel;

    /// One piece, or null when there is nothing to draw.
    std::shared_ptr<EquipmentStack> EquipmentByLevel() const;
};

struct SOSquadSpawnerMoneyResourse {
    struct MoneyContainer {
        std::vector<const Money *> randomItems;
    };

    Curve moneyLevelDependency;
    std::vector<MoneyContainer> moneyByLevel;

    /// Null when there is nothing to draw.
    const Money *MoneyByLevel() const;
};

struct SOSquadSpawnerSkillsResourse {
    struct SkillContainer {
        std::vector<Ref<Skill>> randomSkills;
    };

    /// The chance that a slot is filled.
    Curve skillChanseLevelDependency;
    Curve skillLevelDependency;
    std::vector<SkillContainer> skillsByLevel;

    bool AllowOwnSkill() const;
    /// With its default stats; null when there is nothing to draw.
    std::shared_ptr<SkillStack> SkillByLevel() const;
};

struct SOSquadSpawnerConsumablesResourse {
    struct ConsumableContainer {
        std::vector<Ref<Consumable>> randomConsumables;
    };

    /// The chance that a slot is filled.
    Curve consumableChanseLevelDependency;
    Curve consumableLevelDependency;
    std::vector<ConsumableContainer> consumablesByLevel;

    bool AllowOwnConsumable() const;
    /// A stack of one with its default stats; null when there is nothing to draw.
    std::shared_ptr<ConsumableStack> ConsumableByLevel() const;
};

} // namespace lochos
