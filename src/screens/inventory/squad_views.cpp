/*
 * Shows the player squad's equipment, consumables and skills, read afresh from PlayerInventory()
 * at each drawing. Drawing also tidies the model: used-up backpack stacks and consumables are
 * removed before their cells are filled. Without a squad each view returns early and leaves its
 * cells as they are, because PlayerInventory() would throw.
 */
#include "screens/inventory/squad_views.h"

#include "battle/squad/squad.h"
#include "screens/inventory/drag.h"
#include "screens/live_records.h"
#include "screens/market/prices.h"

namespace lochos {

void SquadInventoryUI::OnStart() {
    // Worn pieces show the number of soldiers, so a change of it makes them stale. RefreshSoon
    // gathers many deaths into one redraw.
    if (Squad *squad = Squad::playerSquadInstance)
        squad->OnUitCountChanged.Add(this, [this] { RefreshSoon(); });
    AInventoryUI::OnStart();
}

void SquadInventoryUI::DrawCells() {
    if (!Squad::playerSquadInstance)
        return;
    Inventory &inventory = PlayerInventory();
    // The piece gets a copy that counts the soldiers, which leaves the worn stack's own count
    // alone. A stack marked empty cannot be dragged, whatever the other two conditions say.
    const auto drawWorn = [this](Node &cell, const EquipmentStack &worn, bool removable) {
        SetImage(inventoryItemOriginal, cell,
                 std::make_shared<EquipmentStack>(worn, PlayerUnitCount()),
                 canDrag && removable && !worn.equipmentStats.empty)
            ->Present();
    };
    drawWorn(*helmetCell, *inventory.Helmet(), true);
    drawWorn(*bodyCell, *inventory.Body(), true);
    drawWorn(*shieldCell, *inventory.Shield(), true);
    drawWorn(*weaponCell, *inventory.Weapon(), false);

    for (int i = 0; Node * cell : inventoryCells) {
        // Cleared before the drawing below, so a spent stack leaves an empty cell at once.
        if (inventory[i] && inventory[i]->Count() < 1)
            inventory.SetCell(i, nullptr);
        // Here the piece gets the inventory's own stack, not a copy. The result is null for an
        // empty place, whose old piece is gone by then.
        if (Drag *piece = SetImage(inventoryItemOriginal, *cell, inventory[i], canDrag))
            piece->Present();
        ++i;
    }
}

void SquadConsumableInventoryUI::DrawCells() {
    if (!Squad::playerSquadInstance)
        return;
    const auto draw = [this](Node &cell, ConsumableStack &slot) {
        // Only a stack with a limit can run out; one without a limit stays whatever its count.
        if (slot.GetConsumable() && StackLimit(slot) && slot.Count() <= 0)
            slot.SetConsumable(nullptr);
        SetConsumable(consumableItemOriginal, cell, slot, canDrag);
    };
    draw(*firstConsCell, *PlayerInventory().FirstConsumable());
    draw(*secondConsCell, *PlayerInventory().SecondConsumable());
}

void SquadSkillsInventoryUI::DrawCells() {
    if (!Squad::playerSquadInstance)
        return;
    const auto draw = [this](Node &cell, const SkillStack &slot) {
        SetImage(skillItemOriginal, cell, std::make_shared<SkillStack>(slot), canDrag);
    };
    draw(*firstSkillCell, *PlayerInventory().FirstSkill());
    draw(*secondSkillCell, *PlayerInventory().SecondSkill());
}

} // namespace lochos
