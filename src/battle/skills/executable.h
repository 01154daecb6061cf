#pragma once

#include "battle/items/item.h"
#include "battle/skills/executable_stats.h"
#include "battle/stats/formation_stats.h"
#include "data/progress/player_skill.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace lochos {

class Squad;

/// A squad's ability: a skill or a consumable.
///
/// One asset serves every squad that holds it. A use is Init and then at once Execute, which must
/// copy whatever it needs later. The caller starts its own cooldown when Execute returns true.
class Executable : public Item, public IDescriptionable {
public:
    /// How the player aims it.
    enum class ExecatableUseType {
        CLICK,
        /// Dragged from its button and dropped on a point of the map.
        DRAG_DROP_PLASE,
        /// Dragged from its button to give a direction.
        DRAG_DIRECTION,
    };

    /// Who uses it, and the aim that its use type calls for.
    struct Args {
        Ref<Squad> owner;
        std::optional<Vec2> castPosition;
        /// The squad's heading, for DRAG_DROP_PLASE.
        std::optional<float> castRotation;
        /// What is left in the stack, for a consumable.
        std::optional<int> count;
    };

    /// Tells the kinds apart in saved records and markets.
    int id = 0;
    ExecatableUseType useType = ExecatableUseType::CLICK;
    /// From the last Init.
    Ref<Squad> owner;
    /// The formations in which it may not be used.
    std::vector<FormationStats::Formations> cantExecute;

    /// A fresh copy of the stats before any upgrade.
    virtual ExecutableStatsPtr DefaultStats() const = 0;
    /// Takes the owner. A kind that is aimed also takes its aim.
    virtual void Init(const Args &args) { owner = args.owner; }
    /// The check that every kind runs first: refuses in a forbidden formation, with a toast, and
    /// otherwise shows the name over the squad.
    virtual bool Execute(const ExecutableStatsPtr &stats);
    /// The default stats raised by the upgrades bought, and unlocked if one of them does that.
    ExecutableStatsPtr CalcUpgradedStats(const DSPlayerSkill::UpgradeList &upgrades) const;
    /// Name, text and forbidden formations. The stack adds the rest.
    Description GetDescription() const override;
};

constexpr auto EnumNames(Executable::ExecatableUseType) {
    using enum Executable::ExecatableUseType;
    return std::array{EnumName{CLICK, "CLICK"}, EnumName{DRAG_DROP_PLASE, "DRAG_DROP_PLASE"},
                      EnumName{DRAG_DIRECTION, "DRAG_DIRECTION"}};
}

/// An ability that is learnt and then always at hand.
class Skill : public Executable {
public:
    /// Where the templates of skills are registered.
    static constexpr std::string_view FOLDER = "Prefabs/Items/Skills/";
};

/// An ability that is bought by the stack and used up.
class Consumable : public Executable {
public:
    /// Where the templates of consumables are registered.
    static constexpr std::string_view FOLDER = "Prefabs/Items/Consumables/";

    /// A use has spent so many items. Listeners ignore owners other than their own.
    Event<int, Squad *> CallbackUsedCount;

    void CallBack(int count, Squad *user) const { CallbackUsedCount.Raise(count, user); }
};

} // namespace lochos
