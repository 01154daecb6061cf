#pragma once

#include "battle/items/equipment_stats.h"
#include "content/kit/kit.h"
#include "engine/scene/template.h"

#include <array>

namespace lochos {

class SquadInventoryUI;
class StatsPanelUI;

/// One type of equipment: the name of its nodes, and its icon.
struct EquipmentSlot {
    EquipmentStats::TypeOfEquipment type;
    const char *name;
    const char *icon;
};

inline constexpr std::array<EquipmentSlot, 4> EQUIPMENT_SLOTS{
    {{EquipmentStats::TypeOfEquipment::HEAD, "Helmet", "icons/slot_helmet"},
     {EquipmentStats::TypeOfEquipment::BODY, "Body", "icons/slot_body"},
     {EquipmentStats::TypeOfEquipment::SHIELD, "Shield", "icons/slot_shield"},
     {EquipmentStats::TypeOfEquipment::WEAPON, "Weapon", "icons/slot_weapon"}}};

/// The pieces that views draw. Each clone is named "Piece".
Template EquipmentPiece();
Template ConsumablePiece();
Template SkillPiece();

/// A square that shows the wear of its piece, and a faint icon while it is empty. Returns the cell
/// for the piece and its drop target; place `FrameOf(it)`, which carries the name.
Node &AddItemCell(kit::Widget parent, std::string name, float size, std::string_view icon = {});
inline Node &FrameOf(const Node &cell) { return *cell.Parent(); }

/// A grid of such cells, named "Cell0", "Cell1" and so on.
std::vector<Ref<Node>> AddItemGrid(kit::Widget parent, std::string name, int count, int columns,
                                   float size);

/// The squad's four worn slots under `worn`, in the order of EQUIPMENT_SLOTS, and its backpack
/// ("Bag0" to "Bag2") under `bag`. The view goes on `worn`.
SquadInventoryUI &AddSquadCells(Node &worn, float wornSize, Node &bag, float bagSize);

/// Fills a grid or a column with the squad's ten stats.
StatsPanelUI &AddStatRows(Node &parent);

} // namespace lochos
