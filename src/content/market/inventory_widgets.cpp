/*
 * Builds the cells and pieces that the inventory views are made of. A cell has two layers in one
 * named frame: the inner cell, which holds the piece and the drop target, and a cover laid over it
 * while there is nothing to show. Pieces are templates that a view clones into its cells.
 * AddSquadCells ties both together for the squad, and AddStatRows builds the rows of its stats.
 */
#include "content/market/inventory_widgets.h"

#include "battle/items/inventory.h"
#include "content/common/tip_widgets.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/inventory/equipment_targets.h"
#include "screens/inventory/squad_views.h"
#include "screens/training/stats_panel_ui.h"
#include "ui/dialogs/stats_block.h"

namespace lochos {
namespace {

using namespace kit;

/// Darkens a cell that holds no piece, or one that stands for wearing nothing.
class EmptyCellCover final : public Component {
public:
    // A sibling of the cell. The component sits on the cell because the cover itself is switched
    // off whenever a piece is shown.
    Ref<Node> cover;

    void OnLateFrame() override {
        const Drag *piece = Drag::In(GetNode());
        // The state is worked out afresh each frame, so nobody has to report that a piece came or
        // went. The cast gives null for a null piece and for skills and consumables: the first
        // leaves the cover on, the others turn it off. Equipment turns it off only if its stats
        // are not empty.
        const auto *equipment = dynamic_cast<const DragEquipment *>(piece);
        cover->SetActive(!piece || (equipment && equipment->EquipStack().equipmentStats.empty));
    }
};

template <class Kind> Kind &MakePiece(Node &node) {
    // The sprite is empty at first, and so is the picture of a fresh clone.
    node.Add<Image>(Sprite{}, Image::Mode::KeepAspect);
    node.Add<CanvasGroup>();
    return node.Add<Kind>();
}

template <class Kind> Kind &MakeCountedPiece(Node &node) {
    Kind &piece = MakePiece<Kind>(node);
    piece.countText = &AddBadge(node, "Count");
    // The label is only the text inside the badge, so its parent is what moves to the corner.
    Place(*piece.countText->GetNode().Parent(), Align::BottomRight);
    return piece;
}

} // namespace

Template EquipmentPiece() {
    return {"Piece", [](Node &node) {
                auto &piece = MakeCountedPiece<DragEquipment>(node);
                const Image &marker = AddIcon(node, "NewKind", "skin/new_marker", 28);
                // The piece keeps the marker's node, which starts hidden in every clone.
                piece.attentionImage = &Place(marker, Align::TopLeft, {-4, 4}).GetNode();
                piece.attentionImage->SetActive(false);
            }};
}

Template ConsumablePiece() { return {"Piece", MakeCountedPiece<DragConsumable>}; }

Template SkillPiece() { return {"Piece", MakePiece<DragSkill>}; }

Node &AddItemCell(Widget parent, std::string name, float size, std::string_view icon) {
    Node &frame = AddBox(parent, std::move(name), {size, size});
    Node &cell = Stretch(AddCell(frame, "Cell")).GetNode();
    auto &style = cell.Add<InventoryCellUI>();
    style.newCellSprite = Sprite::Find("skin/cell_new");
    style.wornCellSprite = Sprite::Find("skin/cell_worn");
    style.damagedCellSprite = Sprite::Find("skin/cell_damaged");

    // The cover is added after the cell, so that it lies over it.
    const Image &cover = Stretch(AddImage(frame, "Empty", "skin/cell"));
    // The icon scales with the cell: at a size of 60 it is about 31. Without an icon the cover
    // stays plain.
    if (!icon.empty())
        AddIcon(cover, "Icon", icon, size * 0.52F, FADED.WithAlpha(0.3F));
    cell.Add<EmptyCellCover>().cover = &cover.GetNode();
    return cell;
}

std::vector<Ref<Node>> AddItemGrid(Widget parent, std::string name, int count, int columns,
                                   float size) {
    Node &grid = AddGrid(parent, std::move(name), columns, {size, size}, {6, 6});
    std::vector<Ref<Node>> cells;
    // The count must not be negative, because the cast would turn it into a huge size and reserve
    // would throw. Zero gives an empty grid.
    cells.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        cells.emplace_back(&AddItemCell(grid, "Cell" + std::to_string(i), size));
    return cells;
}

SquadInventoryUI &AddSquadCells(Node &worn, float wornSize, Node &bag, float bagSize) {
    auto &view = worn.Add<SquadInventoryUI>();
    view.inventoryItemOriginal = EquipmentPiece();
    // The order has to match EQUIPMENT_SLOTS, since one index picks both. At 2, for instance, the
    // shield's slot gives the name, icon and drop type, and the cell is stored in shieldCell.
    const std::array cells{&view.helmetCell, &view.bodyCell, &view.shieldCell, &view.weaponCell};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const EquipmentSlot &slot = EQUIPMENT_SLOTS[i];
        Node &cell = AddItemCell(worn, slot.name, wornSize, slot.icon);
        cell.Add<DropToEquipment>(slot.type);
        *cells[i] = &cell;
    }
    for (int i = 0; i < Inventory::BACKPACK_CELLS; ++i) {
        Node &cell = AddItemCell(bag, "Bag" + std::to_string(i), bagSize, "icons/bag");
        // The drop target gets the same number that the cell has in inventoryCells, so both must
        // be filled in one order.
        cell.Add<DropToInventory>(i);
        view.inventoryCells.emplace_back(&cell);
    }
    return view;
}

StatsPanelUI &AddStatRows(Node &parent) {
    auto &panel = parent.Add<StatsPanelUI>();
    // The key is both the name of the row's node and the name of its icon: "health" leads to
    // "icons/health".
    const auto row = [&parent](const std::string &key) {
        StatsBlock &block = MakeStatsRow(parent.AddChild(key));
        AsRow(block, 6);
        block.SetIcon(Sprite::Find("icons/" + key));
        block.Name->SetFontSize(16);
        block.Value->SetFontSize(16);
        // The value keeps a width of at least 66, however short its text.
        block.Value->GetNode().Add<LayoutElement>(ElementRules{.minWidth = 66});
        return &block;
    };
    // In two columns, attack stands on the left and protection on the right.
    panel.baseDamage = row("baseDamage");
    panel.health = row("health");
    panel.armourDamage = row("armourDamage");
    panel.armour = row("armour");
    panel.attack = row("attack");
    panel.defence = row("defence");
    panel.attackDistance = row("attackDistance");
    panel.missileBlock = row("missileBlock");
    panel.speed = row("speed");
    panel.rotationSpeed = row("rotationSpeed");
    return panel;
}

} // namespace lochos
