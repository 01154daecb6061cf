/*
 * Builds the formation control in the lower right corner: a large round button with three round
 * choices set around it at one distance. AddFormationButton makes the dial and the button within
 * it, then calls AddChoice for each formation. The choices are siblings of the button, and each
 * repaints itself when the button raises OnShown. They are handed to the button as its cells while
 * still inactive.
 */
#include "content/hud/hud_parts.h"
#include "content/kit/kit.h"
#include "ui/hud/formation_button.h"

namespace lochos {
namespace {

using namespace kit;
using Formations = FormationStats::Formations;

constexpr float DIAL = 124;
constexpr float CELL = 64;
/// The phalanx lies up and to the left, and the other two a quarter turn apart on either side.
constexpr float MEDIAN_HEADING = 45;
constexpr float CELL_DISTANCE = 128;

// The turn is added to the middle heading, so turns of 45, 0 and -45 give headings of 90, 45 and
// 0. Neighbouring cells then have their centres about 98 apart (2 * 128 * sin 22.5°), which leaves
// 34 between cells 64 wide.
Node &AddChoice(Node &dial, FormationButton &button, std::string name, Formations formation,
                std::string captionKey, float turn) {
    Image &cell = Place(AddImage(dial, std::move(name), "skin/round"), Align::Center,
                        DirectionOf(MEDIAN_HEADING + turn) * CELL_DISTANCE, {CELL, CELL});
    Image &icon = AddIcon(cell, "Icon", {}, CELL * 0.56F, GLEAM);
    icon.SetSprite(FormationButton::GetIcon(formation));
    // The handler keeps references to the cell and its icon, so it is good only while both exist.
    button.OnShown.Add(&cell, [&cell, &icon, formation](Formations shown) {
        cell.SetSprite(Sprite::Find(shown == formation ? "skin/round_selected" : "skin/round"));
        icon.SetColor(shown == formation ? GLAZE : GLEAM);
    });

    // The longest name goes over its cell, where it has no neighbour.
    const bool over = formation == Formations::RISEDSHIELDS;
    // The width of 0 leaves the length to FitContent below, so the pill follows its translated
    // text; only the height of 24 is fixed.
    Image &pill = Place(AddImage(cell, "Caption", "skin/pill"), over ? Align::Top : Align::Bottom,
                        {0, over ? 20.0F : -18.0F}, {0, 24});
    AsRow(FitContent(pill, true, false), 0, {10, 10, 0, 1}, Align::Center);
    AddLabel(pill, "Label", Key(std::move(captionKey)), Name().Sized(14).Centered());

    cell.GetNode().SetActive(false);
    return cell.GetNode();
}

} // namespace

Node &AddFormationButton(Node &parent) {
    Node &dial = Place(AddBox(parent, "Formation", {DIAL, DIAL}), Align::BottomRight, {-14, 12});
    // The margins leave a button 108 wide under a picture of 124. Its corners are about 76.4 from
    // the centre (54 * 1.414), so a wider button would need a larger buttonRadius too.
    Node &node = Stretch(AddBox(dial, "FormationButton"), Padding::All(8));
    node.Add<CanvasGroup>();
    Theme(node.Add<Button>());
    Sized(AddImage(node, "Dial", "skin/round_large"), {DIAL, DIAL});

    auto &button = node.Add<FormationButton>();
    button.currentFormationButton = &AddIcon(node, "Face", {}, 54, GLAZE);
    button.cooldownText =
        &Stretch(AddLabel(node, "Cooldown", {}, Number().Sized(38).Centered().Outlined()));
    // Beyond the corners of the button, so that no mere click is a swipe.
    button.buttonRadius = 78;
    button.ranksCell =
        &AddChoice(dial, button, "RanksCell", Formations::RANKS, "formation_ranks_name", 45);
    button.phalanxCell =
        &AddChoice(dial, button, "PhalanxCell", Formations::PHALANX, "formation_phalanx_name", 0);
    button.shieldsCell = &AddChoice(dial, button, "ShieldsCell", Formations::RISEDSHIELDS,
                                    "formation_shields_name", -45);
    button.angleStartPos = &node;
    // Copies the phalanx cell, so it must come after that cell is assigned.
    button.angleMedianaDirPos = button.phalanxCell;
    return dial;
}

} // namespace lochos
