/*
 * Finds studied skills by a linear search on their ids, and loads or merges them by copying
 * pointers, so both sides then share the records.
 */
#include "data/progress/player_skills.h"

#include <algorithm>

namespace lochos {

std::shared_ptr<DSPlayerSkill> DSPlayerSkills::Find(int skillId) const {
    const auto found = std::ranges::find(skills, skillId, &DSPlayerSkill::id);
    return found == skills.end() ? nullptr : *found;
}

ExecutableStatsPtr DSPlayerSkills::UpgradedStats(const Executable &skill) const {
    const auto record = Find(skill.id);
    return record ? skill.CalcUpgradedStats(record->upgrades) : skill.DefaultStats();
}

void DSPlayerSkills::ApplyLoadedData(const DSPlayerSkills *data) {
    const DSPlayerSkills loaded = data ? *data : DSPlayerSkills{};
    firstSkill->ApplyLoadedData(loaded.firstSkill.get());
    secondSkill->ApplyLoadedData(loaded.secondSkill.get());
    skills = loaded.skills;
}

void DSPlayerSkills::Merge(const DSPlayerSkills &other) {
    // Find also sees the records pushed so far, so an id repeated in the other list is added once,
    // and this side's own upgrades win.
    for (const auto &skill : other.skills)
        if (!Find(skill->id))
            skills.push_back(skill);
}

} // namespace lochos
