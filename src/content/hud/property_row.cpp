/*
 * Builds the tray at the top of the screen that shows the properties of a squad. AddPropertyRow
 * makes the tray and a row with SquadCerrentProp, which gets a template for property icons.
 * AddLoad then puts the load button into that row and hands its marks and pictures to the same
 * component.
 */
#include "content/hud/hud_parts.h"
#include "content/hud/squad_panel.h"
#include "content/kit/kit.h"
#include "ui/hud/squad_cerrent_prop.h"
#include "ui/hud/squad_plate_placer.h"

namespace lochos {
namespace {

using namespace kit;

void BuildPropertyIcon(Node &node) {
    Sized(node, {TOUCH_SIZE, TOUCH_SIZE}).Add<Image>(Sprite::Find("skin/round"));
    Theme(node.Add<Button>());
    auto &indicator = node.Add<SquadPropertyIndicator>();
    indicator.background = &Stretch(AddImage(node, "Sign", "skin/ring"), Padding::All(4));
    indicator.img = &AddIcon(node, "Icon", {}, 23, GLEAM);
}

void AddLoad(SquadCerrentProp &row) {
    Node &load = AddBox(row, "LoadProperty", {0, TOUCH_SIZE});
    AsRow(load, -3, Padding::Sides(12), Align::Center);
    // Floating keeps the pill out of the row, so that it can stretch behind the marks. Being the
    // first child, it is drawn beneath them.
    Stretch(Floating(AddImage(load, "Back", "skin/pill")), Padding::Sides(1, 5));
    Theme(load.Add<Button>());
    load.Add<SquadPropertyIndicator>();

    const LoadMarks marks = AddLoadMarks(load, 20);
    row.weightIcons = marks.icons;
    row.lightWeight = marks.light;
    row.mediumWeight = marks.medium;
    row.heavyWeight = marks.heavy;
}

} // namespace

Node &AddPropertyRow(Node &parent) {
    Image &tray = FitContent(Place(AddImage(parent, "PropertyTray", "skin/tray_top"), Align::Top));
    // Clears the size that came with the sprite.
    Sized(tray, {}).catchesPointer = true;
    tray.GetNode().Add<PlatesKeepOff>();
    AsRow(tray, 0, {.left = 24, .right = 24, .top = 14, .bottom = 5});
    // The band covers 1 to 13 below the edge, so the row's top padding of 14 just clears it.
    // Change the two together.
    Dock(Floating(AddMeander(tray)), Align::Top, 12, {.left = 10, .right = 10, .top = 1});

    auto &row = AddRow(tray, "Properties", 2).Add<SquadCerrentProp>();
    row.iconOrginal = Template("Property", BuildPropertyIcon);
    row.inFightIco = Sprite::Find("icons/in_fight");
    AddLoad(row);
    return tray.GetNode();
}

} // namespace lochos
