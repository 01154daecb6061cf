/*
 * Assembles the controls of a level and returns references to them in a Hud. AddHud first makes
 * the pause layer beside the HUD node, then adds the controls to the HUD itself. The corner
 * buttons and the zoom slider are built here, while the pause, property, formation and action
 * parts come from their own Add functions.
 */
#include "content/hud/hud.h"

#include "content/hud/hud_parts.h"
#include "content/kit/kit.h"
#include "content/level/level_scene.h"
#include "content/level/level_tuning.h"
#include "ui/hud/level_controls.h"
#include "ui/hud/squad_info_panel.h"

namespace lochos {
namespace {

using namespace kit;

// The index picks the place in the row: 2 gives x = 12 + 2 * 54 = 120, and 3 gives 174. Two
// buttons with one index would cover each other.
Node &AddCornerButton(Node &parent, std::string name, std::string_view icon, int index) {
    return Place(AddRoundButton(parent, std::move(name), icon, CORNER_BUTTON_SIZE), Align::TopLeft,
                 CornerButtonPlace(index))
        .GetNode();
}

Node &AddHealthButton(Node &parent) {
    Node &button = AddCornerButton(parent, "HealthButton", "icons/health", 2);
    button.Add<ShowAllyUnitsHp>();
    return button;
}

// The lit look is painted on the button itself, and a dull copy is laid over it. Switching the one
// node PanelsOff therefore changes both the face and the icon.
Node &AddPanelsButton(Node &parent) {
    Node &button = AddCornerButton(parent, "PanelsButton", "icons/panels", 3);
    button.Require<Image>().SetSprite(Sprite::Find("skin/round_selected"));
    auto &icon = button.FindChild("Icon")->Require<Image>();
    icon.SetColor(GLAZE);

    const Image &off = Stretch(AddImage(button, "PanelsOff", "skin/round"));
    AddIcon(off, "Icon", "icons/panels", icon.GetRect().Width(), FADED);
    button.Add<SquadInfoShowerButton>().activeIndicator = &off.GetNode();
    return button;
}

/// The value is what the view gains in size, so the slider stands on its head to zoom in upwards.
Node &AddZoomSlider(Node &parent) {
    constexpr Vec2 SIZE{TOUCH_SIZE, 160};
    constexpr float END_SIZE = 32;
    Node &box = Place(AddBox(parent, "Zoom", SIZE), Align::Right, {-6, 10});
    Slider &slider = Sized(AddSlider(box, "ZoomSlider", Axis::Vertical), SIZE);
    const LevelTuning::View view = LevelTuning::Load().camera;
    // The range is relative to the starting size, so 0 means the view as the level sets it. With a
    // size of 10, a nearest of 6 and a farthest of 15, it would run from -4 to 5.
    slider.SetRange(view.nearest - view.size, view.farthest - view.size);
    slider.SetValue(0);

    Node &node = slider.GetNode();
    node.SetLocalRotation(180);
    node.Add<ScaleSlider>();
    node.FindDescendant("Fill")->SetActive(false);
    // A press on either end climbs to the slider, which goes all the way there.
    for (const auto &[icon, side] : {std::pair{"icons/plus", -1.0F}, {"icons/minus", 1.0F}}) {
        // Positions are in the turned slider: a side of -1 gives y = -84, which appears 84 above
        // the middle, so ZoomIn is at the top.
        Image &end = Place(AddImage(node, side < 0 ? "ZoomIn" : "ZoomOut", "skin/round"),
                           Align::Center, {0, side * (SIZE.y / 2 + 4)}, {END_SIZE, END_SIZE});
        end.catchesPointer = true;
        // A second half turn sets the picture upright again.
        end.GetNode().SetLocalRotation(180);
        // Goes behind the track, so that the knob is drawn over the end and not under it.
        end.GetNode().SetSiblingIndex(0);
        AddIcon(end, "Icon", icon, END_SIZE / 2, GLEAM);
    }
    return box;
}

} // namespace

// The HUD node must already have a parent, which is dereferenced at once. The fields of the result
// are evaluated in the order written, so that is also the order in which the controls become
// children of the HUD.
Hud AddHud(const LevelScene &level) {
    // Whatever else is added to the HUD stays under the pause.
    Node &pauseLayer = Stretch(AddBox(*level.hud.Parent(), "PauseLayer"));
    pauseLayer.SetSiblingIndex(level.hud.SiblingIndex() + 1);
    const PauseControls pause = AddPauseControls(pauseLayer);

    return {.pause = &pause.toggle,
            .pauseMenu = &pause.menu,
            .health = &AddHealthButton(level.hud),
            .panels = &AddPanelsButton(level.hud),
            .properties = &AddPropertyRow(level.hud),
            .zoom = &AddZoomSlider(level.hud),
            .formation = &AddFormationButton(level.hud),
            .actions = AddActionButtons(level.hud, level.root)};
}

} // namespace lochos
