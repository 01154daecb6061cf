#pragma once

#include "battle/skills/executable.h"
#include "battle/skills/executable_stats_of.h"
#include "battle/stats/damage.h"
#include "engine/scene/template.h"

namespace lochos {

/// Has archers who stand off the field shoot at a circle of it.
class SkillArrowsValley final : public Skill {
public:
    struct ArrowWalleyStats final : ExecutableStatsOf<ArrowWalleyStats>,
                                    ISkillRadiusable,
                                    ISkillLockable,
                                    ISkillCooldownable,
                                    ISkillDelayable {
        /// Of one arrow.
        Damage damage;
        float radius = 0;
        int countOfArrows = 0;
        float cooldown = 0;
        /// From the warning shots to the real volley.
        float delay = 0;
        bool unlocked = false;

        float Radius() const override { return radius; }
        bool Unlocked() const override { return unlocked; }
        void Unlock() override { unlocked = true; }
        float Cooldown() const override { return cooldown; }
        float Delay() const override { return delay; }
        Description GetDescription() const override;

        static void Fields(auto &self, auto &field) {
            field("damage", self.damage);
            field("radius", self.radius);
            field("countOfArrows", self.countOfArrows);
            field("cooldown", self.cooldown);
            field("delay", self.delay);
            field("unlocked", self.unlocked);
        }
    };

    /// Carries an ArrowsValley, and is cloned for each use.
    Template origin;
    ArrowWalleyStats stats;

    ExecutableStatsPtr DefaultStats() const override { return stats.Clone(); }
    /// An aim that is left out stays as it was.
    void Init(const Args &args) override;
    /// Stats of another kind, or none, stand for the default ones.
    bool Execute(const ExecutableStatsPtr &usedStats) override;

private:
    Vec2 castPosition;
    /// The way the arrows fly.
    float castRotation = 0;
};

} // namespace lochos
