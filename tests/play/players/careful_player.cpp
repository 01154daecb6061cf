/*
 * Picks one activity per turn for the careful player, in falling priority: fight, change
 * formation, loot, fetch a recruit, break a container, march to the exit. The flag _mayLoot ties
 * these together: fighting or coming close to a container sets it, and Loot clears it when it
 * opens the bag. Errands carry a deadline, so a goal that cannot be reached does not hold up the
 * level.
 */
#include "play/players/careful_player.h"

#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "play/players/appraisal.h"
#include "screens/live_records.h"
#include "support/level_driver.h"

namespace lochos::test {
namespace {

// How far it goes out of its way.
constexpr float RECRUIT_WAY = 90;
constexpr float CONTAINER_WAY = 35;
constexpr float SECONDS_FOR_A_DRAG = 1;

/// What it sells for, and more if carrying it out would put better gear on the market.
float LootValueOf(const EquipmentStack &stack) {
    // A piece not yet allowed on the market with a gain of 0.1 is worth 400 silver on top of its
    // price. It is judged as new, whatever its wear.
    constexpr float SILVER_FOR_DOUBLE_STRENGTH = 4000;
    EquipmentStats whole = stack.equipmentStats;
    whole.durability = EquipmentStats::Durability::NEW;
    const bool unlocks = !LiveProgress().GetEquipment().IsThisEquipmantAllowed(whole) &&
                         GainOf(whole) >= WORTHWHILE_GAIN;
    return SilverValueOf(stack) + (unlocks ? GainOf(whole) * SILVER_FOR_DOUBLE_STRENGTH : 0);
}

} // namespace

void CarefulPlayer::BeginLevel() {
    _mayLoot = false;
    _pressedAt = 0;
    game.ui.Slide("ZoomSlider", 1);
}

void CarefulPlayer::TakeTurn() {
    const Squad &squad = OwnSquad();
    // While loot may be lying about, only enemies within half the usual way, 20 instead of 40,
    // keep the squad from it.
    if (const Squad *enemy = scout.Enemy(_mayLoot ? ENGAGE_WAY / 2 : ENGAGE_WAY)) {
        _mayLoot |= squad.InFight();
        // An errand taken up again after a fight gets a fresh deadline.
        _errand = nullptr;
        Fight(*enemy);
        return;
    }
    if (Form(MarchingFormation()))
        return;

    const bool hasRoom = squad.UnitCount() < squad.FULL_SQUAD_UNIT_COUNT();
    // A known container within 5 is dealt with first, so that one opening of the bag can serve for
    // its contents too.
    if (_mayLoot && !scout.Container(5))
        Loot();
    else if (Component *recruit = hasRoom ? scout.Recruit(RECRUIT_WAY) : nullptr)
        RunErrand(*recruit);
    else if (Component *container = scout.Container(CONTAINER_WAY)) {
        _mayLoot |= scout.WayTo(container->GetNode().Position()) < 5;
        RunErrand(*container);
    } else
        MarchTo(ExitPoint());
}

void CarefulPlayer::RunErrand(Component &goal) {
    constexpr float SLOWEST_PACE = 1.5F;
    constexpr float SECONDS_AT_THE_SPOT = 6;
    const Vec2 place = goal.GetNode().Position();
    if (_errand != &goal) {
        _errand = &goal;
        // A way of 30 allows 30 / 1.5 + 6 = 26 seconds.
        _errandDeadline = Now() + scout.WayTo(place) / SLOWEST_PACE + SECONDS_AT_THE_SPOT;
    }
    if (Now() > _errandDeadline)
        scout.GiveUp(goal);
    else
        MarchTo(place);
}

void CarefulPlayer::Loot() {
    constexpr int MOST_MOVES = 8;
    // Cleared before the first move, so a bag closed early by a fight is opened again only if
    // something sets the flag anew.
    _mayLoot = false;
    commander.OrderTo(OwnSquad().CenterSquad() + OwnSquad().Direction());
    game.ui.Click("Bag");
    for (int move = 0; move < MOST_MOVES && !OwnSquad().InFight(); ++move) {
        game.Seconds(SECONDS_FOR_A_DRAG);
        if (!PickUpBest())
            break;
    }
    game.ui.Click("Bag");
}

bool CarefulPlayer::PickUpBest() {
    constexpr float WORTH_STOOPING = 10;
    const Squad &squad = OwnSquad();
    const Inventory &bag = squad.GetInventory();
    float bestGain = WORTH_STOOPING;
    Ref<Node> from;
    std::string to;
    const auto consider = [&](float gain, Node &piece, std::string target) {
        if (gain > bestGain)
            std::tie(bestGain, from, to) = std::tuple(gain, &piece, std::move(target));
    };

    for (const auto &[piece, found] : StacksIn("Loot")) {
        const int men = squad.UnitCount();
        // Gear that betters the whole squad's strength gets the highest possible gain. As consider
        // demands strictly more, the first such stack wins over everything after it.
        if (found.Count() >= men && GainOf(found.equipmentStats) >= WORTHWHILE_GAIN)
            consider(std::numeric_limits<float>::max(), *piece,
                     "Worn/" + SlotFor(found.equipmentStats));
        // Pieces beyond one per man add nothing to the value.
        const float value = LootValueOf({found, std::min(found.Count(), men)});
        for (int cell = 0; cell < bag.Length(); ++cell) {
            const EquipmentStack *held = bag[cell].get();
            if (!held || held->Count() == 0)
                consider(value, *piece, BagCell(cell));
            else if (held->equipmentStats.Equals(found.equipmentStats))
                // Topping up comes first, as it takes no cell.
                consider(held->Count() < men ? value + 1000 : 0, *piece, BagCell(cell));
            else if (value > 1.2F * LootValueOf(*held))
                consider(value - LootValueOf(*held), *StacksIn(BagCell(cell)).at(0).piece, "Loot");
        }
    }
    if (!from)
        return false;
    game.ui.Drag(*from, to);
    // Throwing a piece out is a move but not loot.
    record->stacksLooted += to != "Loot";
    return true;
}

} // namespace lochos::test
