#pragma once

#include "battle/items/description.h"
#include "battle/stats/unit_stats_modifier.h"

#include <memory>
#include <span>
#include <string_view>

namespace lochos {

/// The numbers of a skill or consumable, of whichever kind. Whoever does not know the kind asks
/// for one of the interfaces below: `stats->As<ISkillCooldownable>()`. A new kind derives from
/// ExecutableStatsOf (executable_stats_of.h).
class ExecutableStats : public IDescriptionable {
public:
    virtual ~ExecutableStats() = default;

    /// The record as one of its interfaces or as its own kind; null when it is not that.
    template <class T> const T *As() const { return dynamic_cast<const T *>(this); }

    virtual std::shared_ptr<ExecutableStats> Clone() const = 0;
    /// Adds to the number at the end of a chain of field names. Throws when there is none.
    virtual void Increase(std::span<const std::string_view> path, float amount) = 0;
};

/// Stats are shared between stacks, and never change once they are.
using ExecutableStatsPtr = std::shared_ptr<const ExecutableStats>;

// Times are in seconds, lengths in world units.

struct ISkillCooldownable {
    virtual ~ISkillCooldownable() = default;
    virtual float Cooldown() const = 0;
};

struct ISkillDelayable {
    virtual ~ISkillDelayable() = default;
    /// Between the use and its effect.
    virtual float Delay() const = 0;
};

struct ISkillDurationable {
    virtual ~ISkillDurationable() = default;
    virtual float Duration() const = 0;
};

struct ISkillLockable {
    virtual ~ISkillLockable() = default;
    virtual bool Unlocked() const = 0;
    /// Called by CalcUpgradedStats once the player has bought the skill.
    virtual void Unlock() = 0;
};

struct ISkillRadiusable {
    virtual ~ISkillRadiusable() = default;
    /// Of the area that is hit.
    virtual float Radius() const = 0;
};

struct ISkillCostable {
    virtual ~ISkillCostable() = default;
    /// The price of a full stack.
    virtual int Cost() const = 0;
};

struct ISkillDirectionable {
    virtual ~ISkillDirectionable() = default;
    /// The reach of a throw.
    virtual float Distance() const = 0;
};

struct IStackCountConstraintable {
    virtual ~IStackCountConstraintable() = default;
    virtual int MaxCount() const = 0;
};

/// A phase below 2 is the first, any other the second.
struct ISkillTwoPhases {
    virtual ~ISkillTwoPhases() = default;
    virtual const UnitStatsModifier &PhaseStats(int phase) const = 0;
    virtual float PhaseDuration(int phase) const = 0;
};

} // namespace lochos
