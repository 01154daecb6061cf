#pragma once

#include "battle/skills/executable_stats_of.h"
#include "battle/skills/two_phase_skill.h"

namespace lochos {

/// Changes its owner's stats for a while, at once.
class SkillBuffSelf final : public TwoPhaseSkill {
public:
    struct BuffStats final : ExecutableStatsOf<BuffStats>, TwoPhaseStats {
        Description GetDescription() const override { return DescribePhases(); }
    };

    BuffStats defaultStats;

    ExecutableStatsPtr DefaultStats() const override { return defaultStats.Clone(); }
    bool Execute(const ExecutableStatsPtr &stats) override;
};

} // namespace lochos
