/*
 * Builds the trading page from two panels: what the squad wears and carries, and the goods on
 * offer. The cells are laid out here and then handed to view components, together with the
 * original of the piece that belongs in them. Drop targets sit on the slots, the armoury and the
 * stall, so that pieces can be dragged between the panels. Cells have to exist before a view can
 * be given them, which sets the order of the calls inside most of the functions.
 */
#include "content/level/progress_panels.h"
#include "content/market/inventory_widgets.h"
#include "content/market/market_pages.h"
#include "engine/storage/resources.h"
#include "screens/inventory/slot_targets.h"
#include "screens/inventory/squad_views.h"
#include "screens/market/allowed_equipmant_panel.h"
#include "screens/market/market_consumables_ui.h"
#include "screens/market/market_inventory_ui.h"
#include "screens/market/market_targets.h"

#include <map>

namespace lochos {
namespace {

using namespace kit;

// The bag, the supplies, the armoury and the stall share this side; the worn cells are 88.
constexpr float CELL = 70;
constexpr int COLUMNS = 6;
constexpr float SCROLL_BAR_ROOM = 16;

/// A titled row of cells. Returns the row.
Node &AddShelf(Node &parent, const std::string &name, const char *titleKey) {
    // With the name Backpack this makes a column BackpackShelf that holds BackpackTitle and the
    // row Backpack.
    Node &shelf = Flexible(AddColumn(parent, name + "Shelf", 6), 0);
    AddSection(shelf, name + "Title", kit::Key(titleKey));
    return AddRow(shelf, name, 6);
}

void AddSupplySlots(Node &row) {
    const auto addSlot = [&row](const char *name, SkillNum slot) {
        Node &cell = AddItemCell(row, name, CELL, "icons/slot_consumable");
        cell.Add<DropToConsumable>(slot);
        return &cell;
    };
    auto &view = row.Add<SquadConsumableInventoryUI>();
    view.consumableItemOriginal = ConsumablePiece();
    view.firstConsCell = addSlot("Supply0", SkillNum::FIRS);
    view.secondConsCell = addSlot("Supply1", SkillNum::SECOND);
}

void AddSquadPanel(Node &page) {
    Node &panel = AddPagePanel(page, "SquadPanel", "squad", 470);
    Node &worn = AddBox(panel, "Worn", {0, 224});
    AddIcon(worn, "Medallion", "skin/medallion_hoplite", 224);

    Node &shelves = AddRow(panel, "Shelves");
    Node &bag = AddShelf(shelves, "Backpack", "inventory");
    AddSpacer(shelves);
    AddSupplySlots(AddShelf(shelves, "Supplies", "consumables"));

    // The bag must be there already, since it is passed in along with the box for the worn cells.
    // The worn ones are then moved to the four corners by their frames.
    const SquadInventoryUI &view = AddSquadCells(worn, 88, bag, CELL);
    Place(FrameOf(*view.helmetCell), Align::TopLeft, {0, -6});
    Place(FrameOf(*view.bodyCell), Align::BottomLeft, {0, 18});
    Place(FrameOf(*view.shieldCell), Align::TopRight, {0, -6});
    Place(FrameOf(*view.weaponCell), Align::BottomRight, {0, 18});

    AddSpacer(panel);
    AddSection(panel, "StatsTitle", kit::Key("squad_info_main_stats"));
    AddStatRows(AddGrid(panel, "Stats", 2, {204, 28}, {18, 0}));
}

/// Room for every kind of the most varied type, in every state of wear.
int CellsOnAPage() {
    std::map<EquipmentStats::TypeOfEquipment, int> kinds;
    int most = 0;
    // The map starts a type at 0, so a piece adds 1 to the count of its own type and the largest
    // count is kept; empty pieces add nothing. With 3 helmets, 5 weapons and 4 states of wear the
    // answer would be 5 * 4 = 20.
    for (const Equipment *piece : Resources::Get().LoadAllComponents<Equipment>(Equipment::FOLDER))
        most = std::max(most, piece->stats.empty ? 0 : ++kinds[piece->stats.type]);
    return most * static_cast<int>(EnumNames(EquipmentStats::Durability{}).size());
}

void AddTypeToggles(Node &heading, MarketInventoryUI &market) {
    Node &row = AddRow(heading, "Types", 6);
    auto &group = row.Add<ToggleGroup>();
    for (const EquipmentSlot &slot : EQUIPMENT_SLOTS) {
        Toggle &toggle = AddPill(row, std::string(slot.name) + "Page", {}, slot.icon, &group);
        Node &pill = Sized(toggle, {64, TOUCH_SIZE}).GetNode();
        // The pill was given no text, so its empty label is put away and only the icon is left.
        pill.FindChild("Label")->SetActive(false);
        Sized(*pill.FindChild("Icon"), {25, 25});
        // Even a new squad finds something on this page.
        toggle.SetOn(slot.type == EquipmentStats::TypeOfEquipment::WEAPON);

        auto &filter = pill.Add<SortEquipmentByType>();
        filter.inventoryIU = &market;
        filter.type = slot.type;
        // Floating takes the marker out of the pill's layout, so that it can hang over the corner,
        // 5 out and 1 up.
        const Image &marker = AddIcon(pill, "NewKind", "skin/new_marker", 22);
        filter.newKindMarker = &Place(Floating(marker), Align::TopRight, {5, 1}).GetNode();
    }
}

void AddArmoury(Node &column, Node &heading) {
    ScrollArea &area = Flexible(AddScrollArea(column, "Armoury"), 1, 1);
    Node &node = area.GetNode();
    node.Add<DropToEquipmentMarket>();
    auto &market = node.Add<MarketInventoryUI>();
    market.inventoryItemOriginal = EquipmentPiece();
    // One grid serves all the types, as the filters on the toggles share this market; hence the
    // room for the fullest type.
    market.items = AddItemGrid(*area.content, "Goods", CellsOnAPage(), COLUMNS, CELL);
    node.Add<FillMarketInventory>();
    AddSpacer(heading);
    AddTypeToggles(heading, market);
}

void AddStall(Node &column, const MarketTuning &tuning) {
    const Label &title = AddSection(column, "StallTitle", kit::Key("consumables_market"));
    AsRow(*title.GetNode().Parent(), 12, {.right = SCROLL_BAR_ROOM});
    // The call returns the cells, not the grid, so the grid's node is then looked up by its name.
    auto cells = AddItemGrid(column, "Stall", tuning.stallCells, COLUMNS, CELL);
    Node &node = *column.FindChild("Stall");
    node.Add<DropToConsumableMarket>();
    auto &stall = node.Add<MarketConsumablesUI>();
    stall.inventoryItemOriginal = ConsumablePiece();
    stall.items = std::move(cells);
    stall.donateOriginalConsumables = tuning.alwaysInStall;
    stall.originalConsumables = tuning.sometimesInStall;
}

void AddScroll(Node &panel, float width) {
    Node &scroll = Floating(AddPanel(panel, "Scroll", {}, PanelLook::Parchment));
    AsColumn(Dock(scroll, Align::Right, width, {0, 16, 18, 32}), 7, Padding::Sides(20, 20));
    const TextLook ink = Note().Colored(INK).Centered();
    AddLabel(scroll, "Hint", kit::Key("tutorial_tip_market_drag_drop"), ink.Sized(15));
    AddSpacer(scroll);
    AddMeander(scroll);
    AddLabel(scroll, "KnownTitle", kit::Key("allowed_equipmant"),
             Name().Sized(19).Colored(INK).Centered());
    auto &known = AddAllowedEquipmentPanel(scroll, "KnownEquipment", 43);
    known.GetNode().Require<GridLayout>().EditRules().spacing = {2, 4};
    AddSpacer(scroll);
    AddLabel(scroll, "KnownHint", kit::Key("tip_how_to_open_new_equipmant"),
             ink.Sized(14).Colored(FADED_INK));
}

void AddGoodsPanel(Node &page, const MarketTuning &tuning) {
    constexpr float SCROLL_WIDTH = 266;
    Node &panel = AddPagePanel(page, "GoodsPanel", "equipment_market");
    // The scroll floats over the panel, so the layout takes no account of it. This padding, 266 +
    // 18 = 284, keeps the goods out from under it.
    panel.Require<LinearLayout>().EditRules().padding.right = SCROLL_WIDTH + 18;
    Node &heading = *panel.FindChild("Heading");
    heading.Require<LinearLayout>().EditRules().padding.right = SCROLL_BAR_ROOM;
    // In the column the armoury comes first and takes the spare height, which leaves the stall at
    // the foot.
    AddArmoury(panel, heading);
    AddStall(panel, tuning);
    AddScroll(panel, SCROLL_WIDTH);
}

} // namespace

void BuildTradePage(Node &page, const MarketTuning &tuning) {
    AddSquadPanel(page);
    AddGoodsPanel(page, tuning);
}

} // namespace lochos
