#pragma once

#include "battle/skills/executable.h"
#include "battle/skills/executable_stats_of.h"
#include "battle/stats/damage.h"
#include "engine/scene/template.h"

namespace lochos {

/// A second after the order each soldier throws a pilum, as far as the stack goes. The number
/// thrown is reported then, through CallbackUsedCount.
class ConsumablePilumsVolley final : public Consumable {
public:
    struct PilumsVolleyStats final : ExecutableStatsOf<PilumsVolleyStats>,
                                     ISkillCooldownable,
                                     IStackCountConstraintable,
                                     ISkillCostable,
                                     ISkillDirectionable,
                                     ISkillDelayable {
        /// Of one pilum.
        Damage damage;
        float speed = 0;
        float distance = 0;
        float cooldown = 0;
        int maxCount = 0;
        int costAllStack = 0;
        /// Only shown: the throw always takes THROW_TIME.
        float delay = 0;

        float Cooldown() const override { return cooldown; }
        int MaxCount() const override { return maxCount; }
        int Cost() const override { return costAllStack; }
        float Distance() const override { return distance; }
        float Delay() const override { return delay; }
        Description GetDescription() const override;

        static void Fields(auto &self, auto &field) {
            field("damage", self.damage);
            field("speed", self.speed);
            field("distance", self.distance);
            field("cooldown", self.cooldown);
            field("maxCount", self.maxCount);
            field("costAllStack", self.costAllStack);
            field("delay", self.delay);
        }
        void AfterRead() const;
    };

    /// Seconds from the order to the throw.
    static constexpr float THROW_TIME = 1;

    /// Carries a PilumsVolley, and is cloned for each throw.
    Template origin;
    PilumsVolleyStats stats;

    ExecutableStatsPtr DefaultStats() const override { return stats.Clone(); }
    /// Needs the aim and the count.
    void Init(const Args &args) override;
    /// Refuses without stats, pilums or an owner, and throws on stats of another kind.
    bool Execute(const ExecutableStatsPtr &usedStats) override;

private:
    /// An order, kept until its throw.
    struct InitStruct {
        Ref<Squad> owner;
        Vec2 castPosition;
        int countOfPilumsToVolley = 0;
    };

    Routine DelayForExecute(PilumsVolleyStats used, InitStruct order);

    int countOfPilumsToVolley = 0;
    Vec2 castPosition;
};

} // namespace lochos
