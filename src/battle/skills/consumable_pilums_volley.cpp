/*
 * Takes an order to throw pilums, holds it for a fixed wait, and then clones a volley that does
 * the throwing. Init stores the aim and the count, Execute checks the order and starts the routine
 * on the owner, and the routine hands the volley its stats and a callback for the number used.
 */
#include "battle/skills/consumable_pilums_volley.h"

#include "battle/skills/pilums_volley.h"
#include "battle/skills/stat_line.h"
#include "battle/squad/squad.h"
#include "data/text/localized_strings.h"
#include "engine/storage/fields.h"

namespace lochos {

Description ConsumablePilumsVolley::PilumsVolleyStats::GetDescription() const {
    Description description;
    description.stats = {
        StatLine(LocalizedStrings::baseDamage(), damage.baseDamage),
        StatLine(LocalizedStrings::armourDamage(), damage.armourDamage),
        StatLine(LocalizedStrings::cooldown(), cooldown),
        StatLine(LocalizedStrings::attackDistance(), distance),
        StatLine(LocalizedStrings::flyingSpeed(), speed),
    };
    description.cost.emplace().costAll = costAllStack;
    return description;
}

void ConsumablePilumsVolley::PilumsVolleyStats::AfterRead() const {
    Check(speed > 0 && distance > 0, "a pilum needs a speed and a distance");
    Check(maxCount > 0, "a stack must hold at least one pilum");
}

void ConsumablePilumsVolley::Init(const Args &args) {
    Consumable::Init(args);
    castPosition = args.castPosition.value();
    countOfPilumsToVolley = args.count.value();
}

bool ConsumablePilumsVolley::Execute(const ExecutableStatsPtr &usedStats) {
    if (!Consumable::Execute(usedStats) || !usedStats)
        return false;
    const auto &used = dynamic_cast<const PilumsVolleyStats &>(*usedStats);
    // The base call accepts a missing owner, so it has to be checked again before the routine is
    // started on it.
    if (countOfPilumsToVolley <= 0 || !owner)
        return false;
    // The squad hosts the wait, so one that is gone by then throws nothing.
    owner->StartRoutine(DelayForExecute(used, {owner, castPosition, countOfPilumsToVolley}));
    return true;
}

// Both parameters are taken by value and live in the coroutine across the wait, so a later Init
// cannot alter a throw already ordered.
Routine ConsumablePilumsVolley::DelayForExecute(PilumsVolleyStats used, InitStruct order) {
    co_await WaitSeconds(THROW_TIME);
    Squad &squad = *order.owner;
    // Centre and rotation are read after the wait, so the throw leaves from where the squad stands
    // by then.
    auto &volley = origin.Instantiate(squad.CenterSquad(), squad.PositionsTransform().Rotation())
                       .Require<PilumsVolley>();
    volley.Init(order.castPosition, used.damage, used.distance, used.speed,
                order.countOfPilumsToVolley, squad,
                [this](int count, Squad *user) { CallBack(count, user); });
    volley.StartVolley();
}

} // namespace lochos
