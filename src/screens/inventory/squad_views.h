#pragma once

#include "screens/inventory/inventory_ui.h"

#include <vector>

namespace lochos {

/// The player squad's four worn slots and its backpack. A worn piece is shown with the number of
/// soldiers, and the weapon can never be dragged away.
class SquadInventoryUI final : public AInventoryUI {
public:
    Template inventoryItemOriginal;
    Ref<Node> helmetCell;
    Ref<Node> bodyCell;
    Ref<Node> shieldCell;
    Ref<Node> weaponCell;
    std::vector<Ref<Node>> inventoryCells;

    void OnStart() override;

private:
    void DrawCells() override;
};

/// The squad's two consumable slots. Drawing empties a slot whose stack has been used up.
class SquadConsumableInventoryUI final : public AInventoryUI {
public:
    Template consumableItemOriginal;
    Ref<Node> firstConsCell;
    Ref<Node> secondConsCell;

private:
    void DrawCells() override;
};

/// The squad's two skill slots.
class SquadSkillsInventoryUI final : public AInventoryUI {
public:
    Template skillItemOriginal;
    Ref<Node> firstSkillCell;
    Ref<Node> secondSkillCell;

    static SquadSkillsInventoryUI *Instance() { return _instance; }

    void OnAwake() override { _instance = this; }

private:
    void DrawCells() override;

    static inline Ref<SquadSkillsInventoryUI> _instance;
};

} // namespace lochos
