/*
 * Builds the tray at the bottom left with two skill buttons and two consumable buttons. Each
 * button is a cell of layered parts whose addresses are handed to one SkillButton, which needs
 * them all while it runs. Its two aiming pictures live under the world node instead of the tray.
 * AddActionButtons makes the tray first, then the cells, and returns the cells in the order in
 * which they stand in the row.
 */
#include "content/hud/hud_parts.h"
#include "content/kit/kit.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "ui/hud/level_controls.h"
#include "ui/hud/skill_button.h"

namespace lochos {
namespace {

using namespace kit;
using Type = SkillButton::Type;
using Slot = SkillButton::SkillNum;

constexpr float CELL = 80;

// The picture starts inactive, so nothing shows in the world until it is switched on.
SpriteRenderer &AddAimPicture(Node &world, std::string name, std::string_view sprite) {
    Node &node = world.AddChild(std::move(name));
    node.SetActive(false);
    auto &picture = node.Add<SpriteRenderer>(Sprite::Find(sprite), SortingLayer::Marker, -1);
    picture.SetColor(OWN_SIDE.WithAlpha(0.8F));
    return picture;
}

// Returns the label and not the badge, because the number is what the button has to change.
Label &AddCountBadge(Node &cell) {
    const Image &badge =
        Place(AddImage(cell, "CountBadge", "skin/badge_round"), Align::TopRight, {3, 3}, {30, 30});
    return Stretch(AddLabel(badge, "Count", {}, Number().Sized(17).Colored(GLAZE).Centered()),
                   Padding::Sides(3));
}

Node &AddActionButton(Node &row, Node &world, const std::string &name, Type type, Slot slot) {
    Node &cell = AddBox(row, name + "Cell", {CELL, CELL});
    // A skill's picture is a medallion of its own; a consumable's lies on this one.
    const bool skill = type == Type::SKILL;
    // The backing fills the whole cell and catches the pointer, so a press on the rim around the
    // button does not go through to what lies behind.
    Stretch(AddImage(cell, "Back", "skin/round_selected")).catchesPointer = true;

    // In a cell of 80 the padding leaves 72 for a skill's picture and 66 for a consumable's, so
    // that the disc beneath shows around the latter.
    Node &node = Stretch(AddBox(cell, name), Padding::All(skill ? 4 : 7));
    // The image starts without a sprite and stays hidden until it is given one.
    node.Add<Image>(Sprite(), Image::Mode::KeepAspect).hideWhenEmpty = true;
    node.Add<CanvasGroup>();
    Theme(node.Add<Button>());
    auto &line = node.Add<LineRenderer>();
    line.SetWidth(0.14F);
    line.SetColor(Colors::WHITE);

    auto &button = node.Add<SkillButton>();
    button.typeOfSkill = type;
    button.skillNum = slot;
    button.cell = &cell;
    button.rHitCirclreAngle = 7.5F;
    button.aimCircle = &AddAimPicture(world, name + "AimCircle", "markers/aim_circle");
    button.aimArrow = &AddAimPicture(world, name + "AimArrow", "markers/aim_arrow");

    button.cooldownRing = &Stretch(
        AddImage(cell, "CooldownShade", "skin/disc", GLAZE.WithAlpha(0.6F)), Padding::All(5));
    button.cooldownRing->fill = Image::Fill::CounterClockwise;
    button.cooldownText =
        &Stretch(AddLabel(cell, "Cooldown", {}, Number().Sized(30).Centered().Outlined()));
    // The text is stretched over the whole cell, so if it caught the pointer it would keep presses
    // from the button under it.
    button.cooldownText->catchesPointer = false;
    button.countText = &AddCountBadge(cell);
    button.countText->catchesPointer = false;
    return cell;
}

} // namespace

std::array<Ref<Node>, 4> AddActionButtons(Node &parent, Node &world) {
    Node &tray = FitContent(Place(AddBox(parent, "ActionTray"), Align::BottomLeft));
    AsRow(tray, 0, {.left = 12, .right = 34, .bottom = 18});
    tray.Add<CanvasGroup>();
    // The shelf is floating so that the row layout does not count it as an item beside the
    // actions; it is only 48 high, so the cells of 80 rise above it.
    Image &shelf = Dock(Floating(AddImage(tray, "Shelf", "skin/tray_left")), Align::Bottom, 48);
    shelf.catchesPointer = true;
    Dock(AddMeander(shelf), Align::Bottom, 12, {.left = 2, .right = 14, .bottom = 3});

    Node &row = AddRow(tray, "Actions", 6);
    // Watches the row and not the tray, since the tray always holds the shelf as well.
    tray.Add<HideWhenEmpty>().holder = &row;
    // A braced list is evaluated from left to right, so the cells join the row in the same order
    // as they stand in the array. Separate function arguments would not promise that.
    return {&AddActionButton(row, world, "FirstSkill", Type::SKILL, Slot::FIRS),
            &AddActionButton(row, world, "SecondSkill", Type::SKILL, Slot::SECOND),
            &AddActionButton(row, world, "FirstConsumable", Type::CONSUMABLE, Slot::FIRS),
            &AddActionButton(row, world, "SecondConsumable", Type::CONSUMABLE, Slot::SECOND)};
}

} // namespace lochos
