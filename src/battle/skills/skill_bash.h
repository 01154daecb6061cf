#pragma once

#include "battle/skills/executable_stats_of.h"
#include "battle/skills/two_phase_skill.h"

namespace lochos {

/// After a short wind-up every soldier strikes those before him, a blow that always lands, under
/// the modifier of the first phase.
class SkillBash final : public TwoPhaseSkill {
public:
    struct BashStats final : ExecutableStatsOf<BashStats>, TwoPhaseStats, ISkillDelayable {
        enum class Type {
            /// Strikes at the tip of the weapon.
            WEAPON,
            /// Strikes at arm's length and knocks down. It needs a shield.
            SHIELD,
        };

        Type bashType = Type::WEAPON;
        float delay = 0;

        Type BaschType() const { return bashType; }
        float Delay() const override { return delay; }
        Description GetDescription() const override;

        static void Fields(auto &self, auto &field) {
            field("bashType", self.bashType);
            TwoPhaseStats::Fields(self, field);
            field("delay", self.delay);
        }
    };

    BashStats defaultStats;

    ExecutableStatsPtr DefaultStats() const override { return defaultStats.Clone(); }
    bool Execute(const ExecutableStatsPtr &stats) override;

private:
    static Routine ExecuteWithPhases(Ref<Squad> squad, BashStats stats);
};

constexpr auto EnumNames(SkillBash::BashStats::Type) {
    using enum SkillBash::BashStats::Type;
    return std::array{EnumName{WEAPON, "WEAPON"}, EnumName{SHIELD, "SHIELD"}};
}

} // namespace lochos
