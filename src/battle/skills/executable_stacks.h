#pragma once

#include "battle/items/stack.h"
#include "battle/skills/executable.h"
#include "engine/core/event.h"

namespace lochos {

/// A skill or consumable with the stats that it is used with. A copy shares the stats and has no
/// listeners. It is saved with the template path of what it holds now, which is empty for nothing.
class AExecutableStack : public AStack {
public:
    /// Raised when the stats are set.
    Event<const ExecutableStatsPtr &> OnStatsChanged;

    /// The skill or consumable, or null.
    Executable *GetItem() const override = 0;
    AnyStats Stats() const override { return GetStats(); }

    /// The stats that were set; failing that the item's defaults, which are then kept; or null.
    const ExecutableStatsPtr &GetStats() const;
    void SetStats(ExecutableStatsPtr stats);

protected:
    explicit AExecutableStack(ExecutableStatsPtr stats = nullptr) : _stats(std::move(stats)) {}

    /// What the item says of itself, with its icon and use type.
    Description DescribeItem() const;

    mutable ExecutableStatsPtr _stats;
};

class SkillStack final : public AExecutableStack {
public:
    SkillStack() = default;
    explicit SkillStack(Skill *skill, ExecutableStatsPtr stats = nullptr);

    /// Raised each time the skill is set, also to null.
    Event<Skill *> OnSkillChanged;

    Skill *GetSkill() const { return _skill; }
    /// The stats stay as they are.
    void SetSkill(Skill *skill);
    const ExecutableStatsPtr &SkillStats() const { return GetStats(); }
    void SetSkillStats(ExecutableStatsPtr stats) { SetStats(std::move(stats)); }

    /// Takes the loaded stack's skill, if it has one, without an event. The stats of another skill
    /// go.
    void ApplyLoadedData(const SkillStack *data);

    Executable *GetItem() const override { return _skill; }
    Description GetDescription() const override;

    static void Fields(auto &self, auto &field) {
        field("mainProperties", self._mainProperties);
        field("skill", self._skill);
    }
    /// Finds the skill by its template path.
    void AfterRead();

private:
    Ref<Skill> _skill;
};

class ConsumableStack final : public AExecutableStack, public IStackCountConstraintable {
public:
    ConsumableStack() = default;
    ConsumableStack(Consumable *consumable, ExecutableStatsPtr stats, int count);
    ConsumableStack(const ConsumableStack &other, int count) : ConsumableStack(other) {
        _count = count;
    }

    /// Raised each time the consumable is set, also to null.
    Event<Consumable *> OnConsumableChanged;

    Consumable *GetConsumable() const { return _consumable; }
    /// The stats and the count stay as they are.
    void SetConsumable(Consumable *consumable);
    const ExecutableStatsPtr &ConsumableStats() const { return GetStats(); }
    void SetConsumableStats(ExecutableStatsPtr stats) { SetStats(std::move(stats)); }
    int Count() const { return _count; }
    /// Raises nothing.
    void SetCount(int count) { _count = count; }
    /// -1 while the stats have no limit or have been neither set nor read.
    int MaxCount() const override;

    /// Takes the loaded stack's count, and its consumable if it has one, without an event.
    void ApplyLoadedData(const ConsumableStack *data);

    Executable *GetItem() const override { return _consumable; }
    Description GetDescription() const override;

    static void Fields(auto &self, auto &field) {
        field("mainProperties", self._mainProperties);
        field("consumable", self._consumable);
        field("count", self._count);
    }
    /// Finds the consumable by its template path, and holds the count to what a stack can be.
    void AfterRead();

private:
    Ref<Consumable> _consumable;
    int _count = 1;
};

} // namespace lochos
