#pragma once

#include "battle/items/equipment_stack.h"
#include "battle/skills/executable_stacks.h"
#include "engine/core/event.h"

#include <array>
#include <memory>
#include <vector>

namespace lochos {

class Squad;

/// All that a squad carries: four worn slots that all its soldiers share, two skills, two
/// consumables and a backpack.
///
/// The stack of a slot is the same object for the life of the inventory, so listeners may keep it.
/// Setters copy from the stack they are given, and null empties the slot.
class Inventory {
public:
    using Type = EquipmentStats::TypeOfEquipment;

    static constexpr int BACKPACK_CELLS = 3;

    Inventory() = default;
    Inventory(const Inventory &) = delete;
    Inventory &operator=(const Inventory &) = delete;

    Ref<Squad> squad;

    /// What the squad starts in, read at the first use of each slot. Unset means nothing worn;
    /// only the weapon must be given.
    Ref<Equipment> helmet;
    Ref<Equipment> body;
    Ref<Equipment> shield;
    Ref<Equipment> weapon;
    /// What stands for an emptied slot. Unset means "helmet_none", "body_none" and "shield_none".
    Ref<Equipment> helmetNone;
    Ref<Equipment> bodyNone;
    Ref<Equipment> shieldNone;

    /// Raised with the slot's own stack each time a worn slot is set.
    Event<const EquipmentStack &> OnEquipmentChanged;

    /// Never null: an emptied slot holds its `empty` piece. The count of a worn stack is not used.
    const std::shared_ptr<EquipmentStack> &Worn(Type slot) const;
    const std::shared_ptr<EquipmentStack> &Helmet() const { return Worn(Type::HEAD); }
    const std::shared_ptr<EquipmentStack> &Body() const { return Worn(Type::BODY); }
    const std::shared_ptr<EquipmentStack> &Shield() const { return Worn(Type::SHIELD); }
    const std::shared_ptr<EquipmentStack> &Weapon() const { return Worn(Type::WEAPON); }
    /// The four worn pieces, as UnitStats::CalcStats takes them.
    std::array<EquipmentStats, 4> WornStats() const;

    /// Throws on taking the weapon away.
    void SetWorn(Type slot, const EquipmentStack *stack);
    void SetHelmet(const EquipmentStack *stack) { SetWorn(Type::HEAD, stack); }
    void SetBody(const EquipmentStack *stack) { SetWorn(Type::BODY, stack); }
    void SetShield(const EquipmentStack *stack) { SetWorn(Type::SHIELD, stack); }
    void SetWeapon(const EquipmentStack *stack) { SetWorn(Type::WEAPON, stack); }
    void EquipmentChanged(const EquipmentStack &stack) const { OnEquipmentChanged.Raise(stack); }

    /// Never null. These stacks raise their own events.
    const std::shared_ptr<SkillStack> &FirstSkill() const { return _firstSkill; }
    const std::shared_ptr<SkillStack> &SecondSkill() const { return _secondSkill; }
    const std::shared_ptr<ConsumableStack> &FirstConsumable() const { return _firstConsumable; }
    const std::shared_ptr<ConsumableStack> &SecondConsumable() const { return _secondConsumable; }
    void SetFirstSkill(const SkillStack *stack);
    void SetSecondSkill(const SkillStack *stack);
    void SetFirstConsumable(const ConsumableStack *stack);
    void SetSecondConsumable(const ConsumableStack *stack);
    /// Refreshes the display data of those four.
    void ResetMainProps();

    int Length() const { return BACKPACK_CELLS; }
    /// The stack in a backpack cell, or null.
    const std::shared_ptr<EquipmentStack> &operator[](int index) const;
    /// Stores a copy, and raises nothing.
    void SetCell(int index, const EquipmentStack *stack);
    /// All cells in order, the empty ones too.
    std::vector<std::shared_ptr<EquipmentStack>> StoredInventory() const;

private:
    const Equipment &EmptyPiece(Type slot) const;

    mutable std::array<std::shared_ptr<EquipmentStack>, 4> _worn;
    std::shared_ptr<SkillStack> _firstSkill = std::make_shared<SkillStack>();
    std::shared_ptr<SkillStack> _secondSkill = std::make_shared<SkillStack>();
    std::shared_ptr<ConsumableStack> _firstConsumable = std::make_shared<ConsumableStack>();
    std::shared_ptr<ConsumableStack> _secondConsumable = std::make_shared<ConsumableStack>();
    std::array<std::shared_ptr<EquipmentStack>, BACKPACK_CELLS> _backpack;
};

} // namespace lochos
