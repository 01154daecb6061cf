/*
 * Starts the phases of the given stats on the owner, with no wind-up and no extra action.
 */
#include "battle/skills/skill_buff_self.h"

namespace lochos {

bool SkillBuffSelf::Execute(const ExecutableStatsPtr &stats) {
    const BuffStats *buff = stats ? stats->As<BuffStats>() : nullptr;
    if (!Skill::Execute(stats) || !CanStart(buff))
        return false;
    Start(RunPhases(owner, *buff));
    return true;
}

} // namespace lochos
