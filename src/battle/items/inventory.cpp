/*
 * Fills and reads the slots of an inventory, copying what it is handed rather than keeping the
 * caller's stack. A worn slot is built at its first read from its starting piece, and later
 * changes are assigned into that same stack object before the event goes out. Skill and consumable
 * slots exist from the start and are refilled in place, while a backpack cell gets a new stack
 * object or null at each change.
 */
#include "battle/items/inventory.h"

#include <stdexcept>

namespace lochos {
namespace {

void Fill(SkillStack &slot, const SkillStack *stack) {
    slot.SetSkill(stack ? stack->GetSkill() : nullptr);
    if (stack)
        slot.SetSkillStats(stack->SkillStats());
}

void Fill(ConsumableStack &slot, const ConsumableStack *stack) {
    // The count has no event of its own, so it must be right before the others are raised.
    if (stack)
        slot.SetCount(stack->Count());
    slot.SetConsumable(stack ? stack->GetConsumable() : nullptr);
    if (stack)
        slot.SetConsumableStats(stack->ConsumableStats());
}

} // namespace

const std::shared_ptr<EquipmentStack> &Inventory::Worn(Type slot) const {
    const auto index = static_cast<std::size_t>(slot);
    std::shared_ptr<EquipmentStack> &stack = _worn.at(index);
    if (!stack) {
        // The slot's number indexes both arrays, so the starting pieces must stand in the enum's
        // order: SHIELD is 2 and picks `shield`.
        const Equipment *first = std::array{helmet, body, shield, weapon}[index];
        if (first)
            stack = std::make_shared<EquipmentStack>(*first, 0);
        else if (slot != Type::WEAPON)
            stack = std::make_shared<EquipmentStack>(EmptyPiece(slot), 0);
        else
            throw std::logic_error("The inventory has no starting weapon");
    }
    return stack;
}

// Reading all four slots builds those not yet used, so this throws when no weapon was given or
// set.
std::array<EquipmentStats, 4> Inventory::WornStats() const {
    return {Helmet()->equipmentStats, Body()->equipmentStats, Shield()->equipmentStats,
            Weapon()->equipmentStats};
}

void Inventory::SetWorn(Type slot, const EquipmentStack *stack) {
    std::shared_ptr<EquipmentStack> &worn = _worn.at(static_cast<std::size_t>(slot));
    // The copy is made before anything is written, so a null weapon throws in EmptyPiece with the
    // worn stack unchanged and no event raised.
    const EquipmentStack next =
        stack ? EquipmentStack(*stack, 0) : EquipmentStack(EmptyPiece(slot), 0);
    if (worn)
        *worn = next;
    else
        worn = std::make_shared<EquipmentStack>(next);
    EquipmentChanged(*worn);
}

const Equipment &Inventory::EmptyPiece(Type slot) const {
    switch (slot) {
    case Type::HEAD:
        return helmetNone ? *helmetNone : Item::Load<Equipment>("helmet_none");
    case Type::BODY:
        return bodyNone ? *bodyNone : Item::Load<Equipment>("body_none");
    case Type::SHIELD:
        return shieldNone ? *shieldNone : Item::Load<Equipment>("shield_none");
    case Type::WEAPON:
        break;
    }
    throw std::runtime_error("Нельзя убрать оружие!!!");
}

void Inventory::SetFirstSkill(const SkillStack *stack) { Fill(*_firstSkill, stack); }
void Inventory::SetSecondSkill(const SkillStack *stack) { Fill(*_secondSkill, stack); }
void Inventory::SetFirstConsumable(const ConsumableStack *stack) { Fill(*_firstConsumable, stack); }
void Inventory::SetSecondConsumable(const ConsumableStack *stack) {
    Fill(*_secondConsumable, stack);
}

void Inventory::ResetMainProps() {
    _firstSkill->ResetMainProperties();
    _secondSkill->ResetMainProperties();
    _firstConsumable->ResetMainProperties();
    _secondConsumable->ResetMainProperties();
}

// A negative index becomes a huge unsigned one, so `at` throws for it just as for 3 and above.
const std::shared_ptr<EquipmentStack> &Inventory::operator[](int index) const {
    return _backpack.at(static_cast<std::size_t>(index));
}

void Inventory::SetCell(int index, const EquipmentStack *stack) {
    _backpack.at(static_cast<std::size_t>(index)) =
        stack ? std::make_shared<EquipmentStack>(*stack) : nullptr;
}

// The vector is new but its pointers are shared, so a change to a stack in it shows in the
// backpack.
std::vector<std::shared_ptr<EquipmentStack>> Inventory::StoredInventory() const {
    return {_backpack.begin(), _backpack.end()};
}

} // namespace lochos
