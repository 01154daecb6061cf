#pragma once

#include "battle/skills/executable.h"
#include "battle/skills/executable_stats_of.h"

namespace lochos {

/// Sends its owner running straight ahead, to knock down whoever is in the way.
class SkillCharge final : public Skill {
public:
    struct ChargeStats final : ExecutableStatsOf<ChargeStats>,
                               ISkillLockable,
                               ISkillCooldownable,
                               ISkillDurationable {
        /// Carried by the soldiers while they charge.
        UnitStatsModifier modifyer;
        float duration = 0;
        float cooldown = 0;
        bool unlocked = false;

        bool Unlocked() const override { return unlocked; }
        void Unlock() override { unlocked = true; }
        float Cooldown() const override { return cooldown; }
        float Duration() const override { return duration; }
        Description GetDescription() const override;

        static void Fields(auto &self, auto &field) {
            field("modifyer", self.modifyer);
            field("duration", self.duration);
            field("cooldown", self.cooldown);
            field("unlocked", self.unlocked);
        }
    };

    ChargeStats defaultStats;
    /// The only formations from which a charge starts. Any other is refused without a word.
    std::vector<FormationStats::Formations> canExecute;

    ExecutableStatsPtr DefaultStats() const override { return defaultStats.Clone(); }
    /// Stats of another kind, or none, stand for the default ones.
    bool Execute(const ExecutableStatsPtr &stats) override;
};

} // namespace lochos
