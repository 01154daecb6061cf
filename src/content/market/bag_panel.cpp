/*
 * Builds the bag's toggle and window and connects them. The toggle's value shows or hides the
 * window and makes the ground view redraw itself, while its presses and releases go to that view
 * directly. The ground view sits on the outer node, not in the window, so that it stays active
 * while the window is closed. The sheet of stats hangs on the window with a toggle of its own.
 */
#include "content/market/bag_panel.h"

#include "content/hud/hud.h"
#include "content/market/inventory_widgets.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/animation_player.h"
#include "screens/inventory/envirinmant_inventory_ui.h"
#include "screens/inventory/equipment_targets.h"
#include "screens/training/stats_panel_ui.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/layout/small_components.h"

namespace lochos {
namespace {

using namespace kit;

// Five cells of 60 with the grid's four gaps of 6 make 324, which is the window's 364 less its
// padding of 20 on either side. Change one and the others have to follow.
constexpr float CELL = 60;
constexpr int GROUND_COLUMNS = 5;
constexpr int GROUND_ROWS = 4;

/// The sheet fades in beside the window while the toggle is on.
void AddStatsSheet(Node &window, Toggle &toggle) {
    constexpr float WIDTH = 270;
    constexpr float FADE_SECONDS = 0.15F;
    Node &sheet = Floating(AddPanel(window, "Stats", {}, PanelLook::Plain));
    // The sheet is moved right by its own width and 4 more, so it stands outside the window with a
    // gap of 4.
    Place(sheet, Align::TopRight, {WIDTH + 4, 0}, {WIDTH, 328});
    AsColumn(sheet, 0, Padding::Sides(16, 14));
    sheet.Add<CanvasGroup>().SetShown(false);
    AddStatRows(sheet).StatsToggle = &toggle;

    auto &player = sheet.Add<AnimationPlayer>();
    for (const bool opens : {true, false})
        player.AddClip(
            {opens ? "Open" : "Close", FADE_SECONDS, [opens](Node &node, float progress) {
                 // Halfway through opening or closing, alpha is 0.5 either way. The pointer is
                 // switched from the first step, so a sheet that is fading out no longer catches
                 // it.
                 auto &group = node.Require<CanvasGroup>();
                 group.alpha = opens ? progress : 1 - progress;
                 group.catchesPointer = opens;
             }});
}

EnvirinmantInventoryUI &AddGroundView(Node &node, Node &window) {
    AddSection(window, "GroundTitle", kit::Key("inv_items_on_ground"));
    auto &view = node.Add<EnvirinmantInventoryUI>();
    view.inventoryItemOriginal = EquipmentPiece();
    view.rHitCirclreAngle = 5;
    view.envaironmentCells =
        AddItemGrid(window, "Loot", GROUND_COLUMNS * GROUND_ROWS, GROUND_COLUMNS, CELL);
    // AddItemGrid returns only the cells, so the grid is found again by the name given just above.
    window.FindChild("Loot")->Add<DropToGround>();

    auto &circle = node.Add<LineRenderer>();
    circle.SetWidth(0.25F);
    circle.SetColor(GLEAM);
    return view;
}

} // namespace

void AddBagPanel(Node &hud) {
    Node &node = Stretch(AddBox(hud, "BagPanel"));
    Toggle &toggle = Place(AddRoundToggle(node, "Bag", "icons/bag", CORNER_BUTTON_SIZE),
                           Align::TopLeft, CornerButtonPlace(1));
    // A tip left open would cover the bag's sheet of stats.
    toggle.GetNode().Add<HideTipsPanel>();

    Node &window = Place(AddPanel(node, "BagWindow", {364, 0}), Align::TopLeft, {10, -72});
    AsColumn(FitContent(window, false, true), 7, Padding::All(20));
    window.Add<HideTipsPanel>();
    window.SetActive(false);

    AddSection(window, "WornTitle", kit::Key("inv_used_equip"));
    Node &worn = AddRow(window, "Worn", 6);
    AddSection(window, "BagTitle", kit::Key("inv_cells_for_store"));
    // The backpack's row is created while the arguments are evaluated, so it lands in the window's
    // column under "BagTitle". The worn cells come before the spacer, which pushes the stats
    // toggle to the far end of their row.
    AddSquadCells(worn, CELL, AddRow(window, "Backpack", 6), CELL);
    AddSpacer(worn);
    AddStatsSheet(window, AddRoundToggle(worn, "ShowStats", "icons/info"));
    EnvirinmantInventoryUI &ground = AddGroundView(node, window);

    toggle.OnValueChanged.Add(&window, &Node::SetActive);
    toggle.OnValueChanged.Add(&ground, [&ground] { ground.RefreshUI(); });
    auto &presses = toggle.GetNode().Add<UiEvents>();
    presses.OnDown.Add(&ground, &EnvirinmantInventoryUI::ContentToggle_OnDown);
    presses.OnUp.Add(&ground, &EnvirinmantInventoryUI::ContentToggle_OnUp);
}

} // namespace lochos
