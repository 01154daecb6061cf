#pragma once

#include "battle/skills/executable.h"

#include <functional>
#include <unordered_map>

namespace lochos {

/// What the stats of the bash and of the self-buff have in common: one modifier for a first phase,
/// and another for a second that may be left out.
struct TwoPhaseStats : ISkillLockable, ISkillCooldownable, ISkillDurationable, ISkillTwoPhases {
    float firstPhaseDuration = 0;
    UnitStatsModifier firstPhaseModifyer;
    /// At 0 or less there is no second phase.
    float secondPhaseDuration = 0;
    UnitStatsModifier secondPhaseModifyer;
    float cooldown = 0;
    bool unlocked = false;

    bool HasSecondPhase() const { return secondPhaseDuration > 0; }
    bool Unlocked() const override { return unlocked; }
    void Unlock() override { unlocked = true; }
    float Cooldown() const override { return cooldown; }
    float Duration() const override { return firstPhaseDuration + secondPhaseDuration; }
    const UnitStatsModifier &PhaseStats(int phase) const override {
        return phase < 2 ? firstPhaseModifyer : secondPhaseModifyer;
    }
    float PhaseDuration(int phase) const override {
        return phase < 2 ? firstPhaseDuration : secondPhaseDuration;
    }

    /// `constraints` are the kind's own, and follow the notice of the two phases.
    Description DescribePhases(const Description::Lines &constraints = {}) const;

    static void Fields(auto &self, auto &field) {
        field("firstPhaseDuration", self.firstPhaseDuration);
        field("firstPhaseModifyer", self.firstPhaseModifyer);
        field("secondPhaseDuration", self.secondPhaseDuration);
        field("secondPhaseModifyer", self.secondPhaseModifyer);
        field("cooldown", self.cooldown);
        field("unlocked", self.unlocked);
    }
};

/// A skill that takes its owner through the phases of a TwoPhaseStats, in one routine a squad.
class TwoPhaseSkill : public Skill {
protected:
    /// False, with a log line, without an owner or stats of the skill's own kind.
    bool CanStart(const TwoPhaseStats *stats) const;
    /// Runs the routine on the owner, in place of one that this skill still has running there.
    void Start(Routine phases);
    /// `onFirstPhase`, if given, is called as soon as the first modifier is in force.
    static Routine RunPhases(Ref<Squad> squad, TwoPhaseStats stats,
                             std::function<void(Squad &)> onFirstPhase = {});

private:
    std::unordered_map<ObjectId, RoutineHandle> runningRoutines;
};

} // namespace lochos
