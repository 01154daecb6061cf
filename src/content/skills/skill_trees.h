#pragma once

#include "battle/skills/executable.h"
#include "engine/core/curve.h"

#include <string>
#include <vector>

namespace lochos {

/// One button of a skill's upgrade tree.
struct SkillUpgradeDesign {
    /// The skill's name and the upgrade's own, as in "charge_speed_moretrain".
    std::string key;
    /// Its place in the tree: three columns, and rows that count from 0 at the unlock. Saved
    /// progress knows an upgrade by its place, so it must not move.
    int column = 0;
    int row = 0;
    /// The key of the upgrade that needs a level before this one opens; empty for the unlock.
    std::string previous;

    /// The path to the number that it raises in the skill's stats; empty for the unlock.
    std::string field;
    float perLevel = 0;
    /// `perLevel` is a share, to be shown in percent.
    bool percent = false;
    /// The text key of that number's caption.
    std::string stat;
    /// 1 or 2 when it belongs to one phase of a skill that has two, otherwise 0.
    int phase = 0;

    int maxLevel = 1;
    /// In experience, for the first level and the last, and the way from one to the other.
    int minCost = 0;
    int maxCost = 0;
    Curve costDependency{{0, 0}, {0.5F, 0.4F}, {1, 1}};

    bool IsUnlock() const { return field.empty(); }
    std::string NameKey() const { return "skill_upgrade_" + key + "_name"; }
    std::string DescriptionKey() const { return "skill_upgrade_" + key + "_description"; }
    Sprite Icon() const { return Sprite::Find("upgrades/" + key); }
    /// The record of this upgrade with no level bought.
    DSPlayerSkill::SkillUpgrade Preset() const;

    static void Fields(auto &self, auto &field) {
        field("key", self.key);
        field("column", self.column);
        field("row", self.row);
        field("previous", self.previous);
        field("field", self.field);
        field("perLevel", self.perLevel);
        field("percent", self.percent);
        field("stat", self.stat);
        field("phase", self.phase);
        field("maxLevel", self.maxLevel);
        field("minCost", self.minCost);
        field("maxCost", self.maxCost);
        field("costDependency", self.costDependency);
    }
};

/// What can be studied for one skill.
struct SkillTree {
    Ref<Skill> skill;
    /// The unlock comes first, and every other after its `previous`.
    std::vector<SkillUpgradeDesign> upgrades;

    static void Fields(auto &self, auto &field) {
        field("skill", self.skill);
        field("upgrades", self.upgrades);
    }
    void AfterRead() const;
};

/// Reads tuning/skill_upgrades.json: one tree for each skill, in the order of their ids.
std::vector<SkillTree> LoadSkillTrees();

} // namespace lochos
