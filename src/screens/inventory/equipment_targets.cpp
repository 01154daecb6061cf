/*
 * Holds the rules for moving equipment between the backpack, the worn slots and the ground. Each
 * Take trims the offer to what its place can hold, then uses Transfer, or Swap when a worn slot is
 * already filled. The number of living soldiers is the common measure: it limits a cell and a drop
 * on the ground, and it is the exact size of a worn set. Counts are therefore read anew at the
 * drop and not taken from the picture.
 */
#include "screens/inventory/equipment_targets.h"

#include "battle/squad/squad.h"
#include "data/text/localized_strings.h"
#include "screens/inventory/envirinmant_inventory_ui.h"
#include "screens/live_records.h"
#include "ui/dialogs/toast.h"

#include <stdexcept>

namespace lochos {
namespace {

using Type = EquipmentStats::TypeOfEquipment;

// The cast is to a reference, so a stack of another kind throws std::bad_cast.
const EquipmentStack &AsEquipment(const AStack &stack) {
    return dynamic_cast<const EquipmentStack &>(stack);
}

} // namespace

EquipmentStack *DropToInventory::Held() const {
    EquipmentStack *held = PlayerInventory()[cellIndex].get();
    return held && held->Count() > 0 ? held : nullptr;
}

// A worn set may go only into an empty cell. Removing it clears the whole slot, so a partial move
// onto pieces of the same kind would lose the rest.
ADropToMe::Outcome DropToInventory::Take(const EquipmentStack &offered, ADropToMe &source) {
    const EquipmentStack *held = Held();
    if (held && (!held->equipmentStats.Equals(offered.equipmentStats) ||
                 dynamic_cast<DropToEquipment *>(&source)))
        return Outcome::Ended;
    // With 10 soldiers and 4 pieces held, an offer of 10 is cut to 6. If deaths have left more
    // pieces than soldiers, the result is negative and nothing moves.
    const int count = std::min(offered.Count(), PlayerUnitCount() - (held ? held->Count() : 0));
    return count > 0 ? Transfer(source, EquipmentStack(offered, count)) : Outcome::Ended;
}

bool DropToInventory::AddToThisInventory(const AStack &stack) {
    const EquipmentStack &pieces = AsEquipment(stack);
    if (pieces.Count() == 0)
        return false;
    if (EquipmentStack *held = Held())
        held->PushItems(pieces);
    else
        PlayerInventory().SetCell(cellIndex, &pieces);
    PlayUiEffectForEquipmant();
    return true;
}

void DropToInventory::RemoveFromThisInventory(const AStack &stack) {
    const EquipmentStack &pieces = AsEquipment(stack);
    EquipmentStack *held = Held();
    if (!held || !held->equipmentStats.Equals(pieces.equipmentStats))
        throw std::logic_error("Нельзя удалить из ячейки предметы, которые там не лежат");
    // An exact match clears the cell, so that no stack of zero pieces stays behind.
    if (held->Count() == pieces.Count())
        PlayerInventory().SetCell(cellIndex, nullptr);
    else
        held->PopItems(pieces.Count());
}

// The worn set can come back only if the whole stack leaves. From a cell of 12, taking 10 would
// leave 2 that still occupy it.
bool DropToInventory::HasRoomForSwap(const EquipmentStack &taken,
                                     const EquipmentStack & /*replaced*/) const {
    return Held()->Count() == taken.Count();
}

int DropToEquipment::CountOnOffer(const EquipmentStack & /*dragged*/) const {
    return PlayerUnitCount();
}

ADropToMe::Outcome DropToEquipment::Take(const EquipmentStack &offered, ADropToMe &source) {
    const int soldiers = PlayerUnitCount();
    // The copy is made before AddToThisInventory overwrites the slot; Swap later hands it to the
    // source.
    const EquipmentStack worn(*PlayerInventory().Worn(_slot), soldiers);
    if (&source == this || offered.equipmentStats.type != _slot ||
        offered.equipmentStats.Equals(worn.equipmentStats))
        return Outcome::Refused;
    if (offered.Count() < soldiers) {
        Toast::Instance()->Show(LocalizedStrings::toast_not_enough_equipment_count());
        return Outcome::Refused;
    }

    // Exactly one piece for each soldier is taken: of 14 offered to 10 soldiers, 4 stay at the
    // source.
    const EquipmentStack taken(offered, soldiers);
    if (worn.equipmentStats.empty)
        return Transfer(source, taken);
    // The source is asked for room before anything changes, so a refusal here leaves both places
    // as they were.
    if (!source.HasRoomForSwap(taken, worn)) {
        Toast::Instance()->Show(LocalizedStrings::toast_cant_drop());
        return Outcome::Refused;
    }
    if (source.CanGetFromThisIventory(taken, &worn) && AddToThisInventory(taken))
        source.Swap(taken, worn);
    return Outcome::Ended;
}

// Both pairings are checked before SetWorn, so a refused piece leaves the slot unchanged. A shield
// is judged against the current weapon, and a weapon that cannot go with a shield against the
// current shield.
bool DropToEquipment::AddToThisInventory(const AStack &stack) {
    const EquipmentStack &pieces = AsEquipment(stack);
    const EquipmentStats &stats = pieces.equipmentStats;
    Inventory &inventory = PlayerInventory();
    if (stats.type == Type::SHIELD && !inventory.Weapon()->equipmentStats.canUseWithShield) {
        Toast::Instance()->Show(LocalizedStrings::toast_cant_use_with_current_weapon());
        return false;
    }
    if (stats.type == Type::WEAPON && !stats.canUseWithShield &&
        !inventory.Shield()->equipmentStats.empty) {
        Toast::Instance()->Show(LocalizedStrings::toast_cant_use_with_shield());
        return false;
    }
    inventory.SetWorn(stats.type, &pieces);
    PlayUiEffectForEquipmant();
    return true;
}

// The stack's count is not consulted: the slot is cleared as a whole.
void DropToEquipment::RemoveFromThisInventory(const AStack &stack) {
    const Type type = AsEquipment(stack).equipmentStats.type;
    if (type == Type::WEAPON)
        throw std::logic_error("Нельзя выбрасывать оружие вручную");
    PlayerInventory().SetWorn(type, nullptr);
}

ADropToMe::Outcome DropToGround::Take(const EquipmentStack &offered, ADropToMe &source) {
    if (dynamic_cast<DropToGround *>(&source))
        return Outcome::Refused;
    return Transfer(source, EquipmentStack(offered, std::min(offered.Count(), PlayerUnitCount())));
}

// Working on a copy also keeps the caller's count intact, which Transfer passes on to the source
// for removal.
bool DropToGround::AddToThisInventory(const AStack &stack) {
    // The soldiers empty the stack that they are handed.
    EquipmentStack pieces = AsEquipment(stack);
    if (pieces.Count() == 0)
        return false;
    Squad::playerSquadInstance->DropEquipment(pieces);
    return true;
}

// Takes from the items of the last search, which CountOnOffer has renewed earlier in the same
// drop.
void DropToGround::RemoveFromThisInventory(const AStack &stack) {
    EnvirinmantInventoryUI::Instance()->PickUpEquipment(AsEquipment(stack));
}

// If 8 pieces were drawn but only 5 are still in reach, 5 are offered.
int DropToGround::CountOnOffer(const EquipmentStack &dragged) const {
    return std::min(dragged.Count(),
                    EnvirinmantInventoryUI::Instance()->CountInReach(dragged.equipmentStats));
}

} // namespace lochos
