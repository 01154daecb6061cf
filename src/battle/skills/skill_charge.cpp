/*
 * Passes the charge's modifier and duration to the owner, which does the running, once the base
 * check and the skill's own list of formations allow it.
 */
#include "battle/skills/skill_charge.h"

#include "battle/skills/stat_line.h"
#include "battle/squad/squad.h"
#include "data/text/localized_strings.h"
#include "data/wrappers/gps_wrapper.h"

namespace lochos {

Description SkillCharge::ChargeStats::GetDescription() const {
    Description description;
    description.stats = modifyer.GetDescription().stats;
    description.stats.push_back(StatLine(LocalizedStrings::duration(), duration));
    description.stats.push_back(StatLine(LocalizedStrings::cooldown(), cooldown));
    return description;
}

bool SkillCharge::Execute(const ExecutableStatsPtr &stats) {
    // The base check has already shown the skill's name when a formation is refused here. An empty
    // canExecute refuses them all.
    if (!Skill::Execute(stats) || !owner ||
        std::ranges::find(canExecute, owner->CurrentFormation()) == canExecute.end())
        return false;

    const ChargeStats *given = stats ? stats->As<ChargeStats>() : nullptr;
    const ChargeStats &charge = given ? *given : defaultStats;
    owner->Charge(charge.modifyer, charge.duration);
    if (owner->IsPlayerSquad())
        GPSWrapper::Achivement::IncrementProgress(GPSConstants::achievement_runner, 1);
    return true;
}

} // namespace lochos
