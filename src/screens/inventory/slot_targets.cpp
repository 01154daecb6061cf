/*
 * Puts dropped stacks into the squad's consumable and skill slots and takes them out again.
 * Receive first checks the kind of piece; a consumable then goes through Transfer, while a skill
 * is moved directly. Both targets change the squad's own slot object in place instead of replacing
 * it, so those who listen to that object or share it keep seeing its changes.
 */
#include "screens/inventory/slot_targets.h"

#include "battle/items/inventory.h"
#include "data/progress/player_progress.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/live_records.h"
#include "screens/market/prices.h"

namespace lochos {

ConsumableStack &DropToConsumable::Slot() const {
    return consumableCellNum == SkillNum::FIRS ? *PlayerInventory().FirstConsumable()
                                               : *PlayerInventory().SecondConsumable();
}

ADropToMe::Outcome DropToConsumable::Receive(const Drag &piece, ADropToMe &source) {
    if (!dynamic_cast<const DragConsumable *>(&piece))
        return Outcome::Refused;
    // A drop on a taken slot ends here with nothing moved or paid.
    return Slot().GetConsumable() ? Outcome::Ended : Transfer(source, *piece.Stack());
}

bool DropToConsumable::AddToThisInventory(const AStack &stack) {
    const auto &supplies = dynamic_cast<const ConsumableStack &>(stack);
    const Price price = PriceOf(supplies);
    // Funds are checked before the slot is touched, so a refusal changes nothing.
    if (!CheckFunds(price.amount, price.currency))
        return false;
    Slot().SetConsumableStats(supplies.ConsumableStats());
    Slot().SetCount(supplies.Count());
    // Goes in last, so that a slot that holds a consumable already has its stats and count.
    Slot().SetConsumable(supplies.GetConsumable());
    Charge(price);
    PlayUiEffectForEquipmant();
    return true;
}

void DropToConsumable::RemoveFromThisInventory(const AStack &stack) {
    Slot().SetConsumable(nullptr);
    // The squad's view gives its pieces copies of the slot, so the price can still be read after
    // the slot is emptied.
    Credit(PriceOf(dynamic_cast<const ConsumableStack &>(stack)));
}

SkillStack &DropToSkill::RecordedSlot() const {
    // The record is asked for and linked at each call, as a load may have put another one in
    // place.
    DSPlayerSkills &saved = LiveProgress().Skills();
    if (skillNum == SkillNum::FIRS)
        return *(saved.firstSkill = PlayerInventory().FirstSkill());
    return *(saved.secondSkill = PlayerInventory().SecondSkill());
}

ADropToMe::Outcome DropToSkill::Receive(const Drag &piece, ADropToMe &source) {
    if (!dynamic_cast<const DragSkill *>(&piece))
        return Outcome::Refused;
    // In this order a skill that is put back on its own slot stays there.
    source.RemoveFromThisInventory(*piece.Stack());
    // A piece from the squad's skill view carries a copy, which still holds the skill after its
    // slot was cleared.
    AddToThisInventory(*piece.Stack());
    return Outcome::Ended;
}

bool DropToSkill::AddToThisInventory(const AStack &stack) {
    const auto &skill = dynamic_cast<const SkillStack &>(stack);
    SkillStack &slot = RecordedSlot();
    slot.SetSkillStats(skill.SkillStats());
    slot.SetSkill(skill.GetSkill());
    PlayUiEffectForEquipmant();
    return true;
}

void DropToSkill::RemoveFromThisInventory(const AStack & /*stack*/) {
    RecordedSlot().SetSkill(nullptr);
}

} // namespace lochos
