/*
 * Checks that a bash can start, then leaves the wind-up, the blow and the phases to a routine on
 * the squad. Strike is handed to RunPhases, which calls it once, when the first phase begins.
 */
#include "battle/skills/skill_bash.h"

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/text/localized_strings.h"
#include "engine/core/log.h"
#include "ui/dialogs/toast.h"

namespace lochos {
namespace {

using BashType = SkillBash::BashStats::Type;

void Strike(Squad &squad, BashType type) {
    for (const Ref<Unit> &unit : squad.Units()) {
        if (unit->Stanned())
            continue;
        // The search is made for each soldier, so an enemy found by two of them is hit twice.
        for (Unit *enemy : unit->FindEnemyes(type == BashType::WEAPON, false)) {
            if (type == BashType::SHIELD)
                enemy->FallDown();
            enemy->TakeHit(unit->Stats().damage, false, nullptr);
        }
    }
}

} // namespace

Description SkillBash::BashStats::GetDescription() const {
    if (bashType != Type::SHIELD)
        return DescribePhases();
    return DescribePhases({{LocalizedStrings::attention(),
                            LocalizedStrings::toast_cant_use_skill_without_shields(), false}});
}

bool SkillBash::Execute(const ExecutableStatsPtr &stats) {
    const BashStats *bash = stats ? stats->As<BashStats>() : nullptr;
    // Past this line both bash and owner are set, which the shield check and the start rely on.
    if (!Skill::Execute(stats) || !CanStart(bash))
        return false;
    if (bash->bashType == BashType::SHIELD &&
        owner->GetInventory().Shield()->equipmentStats.empty) {
        Log::Info("Без щита незя бить щитом...");
        if (Toast *toast = Toast::Instance())
            toast->Show(LocalizedStrings::toast_cant_use_skill_without_shields());
        return false;
    }
    Start(ExecuteWithPhases(owner, *bash));
    return true;
}

// Squad and stats are taken by value: the routine outlives Execute, and references would dangle
// after the first wait.
Routine SkillBash::ExecuteWithPhases(Ref<Squad> squad, BashStats stats) {
    co_await WaitSeconds(stats.delay);
    Routine phases =
        RunPhases(squad, stats, [type = stats.bashType](Squad &user) { Strike(user, type); });
    co_await std::move(phases);
}

} // namespace lochos
