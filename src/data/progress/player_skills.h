#pragma once

#include "battle/skills/executable_stacks.h"
#include "data/progress/player_skill.h"

#include <memory>
#include <vector>

namespace lochos {

/// The skills that the player has studied, and the two that the squad has equipped.
struct DSPlayerSkills {
    /// At most one for each skill. A load or reset replaces these records, so look one up again
    /// before paying for an upgrade.
    std::vector<std::shared_ptr<DSPlayerSkill>> skills;
    /// Never null. The market puts the squad's own slot stacks here.
    std::shared_ptr<SkillStack> firstSkill = std::make_shared<SkillStack>();
    std::shared_ptr<SkillStack> secondSkill = std::make_shared<SkillStack>();

    /// The record of a skill, or null.
    std::shared_ptr<DSPlayerSkill> Find(int skillId) const;
    /// The skill's stats with what the player has bought for it, which may be nothing.
    ExecutableStatsPtr UpgradedStats(const Executable &skill) const;

    void Reset() { *this = {}; }
    /// Takes the list. The slots stay the same objects, and take the loaded skills.
    void ApplyLoadedData(const DSPlayerSkills *data);
    /// Adds the skills that only the other has. The slots are not merged.
    void Merge(const DSPlayerSkills &other);

    static void Fields(auto &self, auto &field) {
        field("skills", self.skills);
        field("firstSkill", self.firstSkill);
        field("secondSkill", self.secondSkill);
    }
};

} // namespace lochos
