/*
 * Builds the info plate that belongs to a squad, with its health, states, load and stats.
 * AddSquadPanel picks the colour of the side and gives the squad a template; BuildPanel fills a
 * node from it with a world canvas and the plate. Each Add function below returns one component,
 * which BuildPanel hands to SquadInfoPanel. AddLoadMarks is shared with the property row of the
 * HUD.
 */
#include "content/hud/squad_panel.h"

#include "battle/orders/squad_followers.h"
#include "battle/orders/squad_weight.h"
#include "battle/squad/squad.h"
#include "content/kit/kit.h"
#include "ui/dialogs/stats_block.h"
#include "ui/hud/squad_info_panel.h"
#include "ui/hud/squad_plate_placer.h"
#include "ui/hud/squad_views.h"

namespace lochos {
namespace {

using namespace kit;

constexpr Vec2 PLATE{164, 80};
constexpr float MARGIN = 8;
// 164 less 8 on either side, so 148. The health bar and the stats divide this width between them.
constexpr float INNER_WIDTH = PLATE.x - 2 * MARGIN;
/// Makes a unit of the plate as long on the screen as one of the HUD.
constexpr float PLATE_SCALE =
    2 / (Canvas::REFERENCE_SIZE.y * SquadInfoPanel::SCALE_PER_CAMERA_SIZE);

// The count takes 46 on the left and the bar 148 - 47 = 101 on the right, which leaves a gap of 1.
HealthBar &AddHealth(Node &plate, Color side) {
    Node &box = Place(AddBox(plate, "Health"), Align::Top, {0, -6}, {INNER_WIDTH, 18});
    auto &health = box.Add<HealthBar>();
    health.textCount =
        &Place(AddLabel(box, "Count", {}, Number().Sized(15).Aligned(Align::Left).Colored(side)),
               Align::Left, {}, {46, 20});
    health.hpBar = &AddBar(box, "Bar");
    Node &bar = Place(BarOf(*health.hpBar), Align::Right, {}, {INNER_WIDTH - 47, 15});
    // The pure colours of the bar would drown its numbers.
    Stretch(AddImage(bar, "Shade", "skin/bar_fill", GLAZE.WithAlpha(0.3F)), Padding::All(1.5F));
    // Added after the shade, so that the numbers are drawn over it.
    health.textHp = &Stretch(AddLabel(bar, "Hp", {}, Number().Sized(12).Centered().Outlined()));
    return health;
}

MainStatesPanel &AddStates(Node &plate) {
    constexpr float CELL = 18;
    // With cells of 18 and a spacing of 1, the width of 114 holds six: 6 * 18 + 5 = 113.
    auto &states = Place(AddRow(plate, "States", 1), Align::TopLeft, {MARGIN, -25}, {114, CELL})
                       .Add<MainStatesPanel>();
    // The size of the list is both the count and the index of the next cell. The loop ends only
    // because each pass appends one.
    while (states.cells.size() < MainStatesPanel::CELL_COUNT) {
        Node &cell = AddBox(states, "State", {CELL, CELL});
        cell.Add<CanvasGroup>();
        // The second is the formation's, whose icon is white; the rest show pictures.
        const bool formation = states.cells.size() == 1;
        cell.Add<Image>(Sprite::Find("skin/disc")).SetColor(formation ? TERRACOTTA : PAPER);
        AddIcon(cell, "Icon", {}, formation ? CELL - 5 : CELL, formation ? GLAZE : Colors::WHITE);
        states.cells.emplace_back(&cell.Add<SquadInfoCellPresenter>());
    }
    return states;
}

// The negative spacing overlaps the marks: three of 13 take 3 * 13 - 2 * 3 = 33 of the 36.
SquadWeight &AddWeight(Node &plate) {
    Node &row =
        Place(AddRow(plate, "Load", -3, Align::Right), Align::TopRight, {-MARGIN, -25}, {36, 18});
    const LoadMarks marks = AddLoadMarks(row, 13);
    auto &weight = row.Add<SquadWeight>();
    weight.weightIcons = marks.icons;
    weight.lihgtWeight = marks.light;
    weight.mediumWeight = marks.medium;
    weight.heavyWeight = marks.heavy;
    return weight;
}

// The stat names both the node and its sprite under icons/, so it must match a sprite key exactly.
// The box is 29.6 wide, and its three overlapping marks take 3 * 12 - 2 * 4 = 28.
StatsIcon &AddStat(Node &row, const std::string &stat) {
    Node &box = AddBox(row, stat, {INNER_WIDTH / 5, 28});
    auto &icon = box.Add<StatsIcon>();
    icon.sprite = Sprite::Find("icons/" + stat);
    Node &marks = Dock(AddRow(box, "Marks", -4, Align::Center), Align::Top, 13);
    for (int i = 0; i < 3; ++i)
        icon.images.emplace_back(&AddIcon(marks, "Mark", {}, 12, GLEAM));
    icon.txtmesh =
        &Dock(AddLabel(box, "Value", {}, Number().Sized(12).Centered()), Align::Bottom, 16);
    return icon;
}

MainStatsPanel &AddStats(Node &plate) {
    // No spacing, since five boxes of a fifth of the width fill the row exactly.
    Node &row = Place(AddRow(plate, "Stats", 0), Align::Bottom, {0, 5}, {INNER_WIDTH, 28});
    auto &stats = row.Add<MainStatsPanel>();
    stats.attackIco = &AddStat(row, "attack");
    stats.defenceIco = &AddStat(row, "defence");
    stats.missileIco = &AddStat(row, "missileBlock");
    stats.damageIco = &AddStat(row, "damage");
    stats.armourIco = &AddStat(row, "armour");
    return stats;
}

void BuildPanel(Node &node, Color side) {
    node.Add<Canvas>(Canvas::Space::World).SetSorting(SortingLayer::Marker, 10);
    // Orders go through it to the ground.
    node.Add<CanvasGroup>().catchesPointer = false;
    node.Add<FollowCanvasToSquad>();
    auto &panel = node.Add<SquadInfoPanel>();

    // The fixed scale sits on a box of its own, apart from the root node that carries the canvas
    // and SquadInfoPanel.
    Node &scaled = AddBox(node, "Scaled");
    scaled.SetLocalScale({PLATE_SCALE, PLATE_SCALE});
    Node &plate = AddPanel(scaled, "Plate", PLATE, PanelLook::Plate);
    plate.Require<Image>().SetAlpha(0.9F);
    auto &placer = plate.Add<SquadPlatePlacer>();
    placer.panel = &panel;
    placer.pointer = &AddImage(plate, "Pointer", "skin/plate_pointer").GetRect();

    // Measured from the top of the plate, health takes 6 to 24, states and load 25 to 43, and
    // stats 47 to 75 of the 80. A taller part needs the others moved.
    panel.healthBar = &AddHealth(plate, side);
    panel.mainStatesPanel = &AddStates(plate);
    panel.squadWeight = &AddWeight(plate);
    panel.mainStatsPanel = &AddStats(plate);
}

} // namespace

// The side is read once, here, so the squad must have its fraction by now, and a later change does
// not recolour the plate. Any fraction but ALLY gets the enemy colour.
void AddSquadPanel(Node &squad) {
    const bool own = squad.Require<Squad>().fraction == UnitFraction::ALLY;
    const Color side = Lerp(own ? OWN_SIDE : ENEMY_SIDE, Colors::WHITE, 0.25F);
    // The colour is captured by value, because the builder can run after this function has
    // returned.
    squad.Add<AddInfoPanelToSquad>().original =
        Template("SquadPanel", [side](Node &node) { BuildPanel(node, side); });
}

// The icons start without a sprite and so show nothing. The caller passes them on, with the three
// pictures, to the component that fills them.
LoadMarks AddLoadMarks(Node &row, float size) {
    LoadMarks marks;
    for (int i = 0; i < 3; ++i)
        marks.icons.emplace_back(&AddIcon(row, "LoadMark", {}, size, GLEAM));
    return marks;
}

} // namespace lochos
