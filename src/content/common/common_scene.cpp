/*
 * Builds what scenes share: camera, sound, floating texts and two canvases, the main one and one
 * for dialogs. AddCommonServices adds the children of each canvas from back to front, since their
 * order decides what covers what, and returns references to the places that a scene fills.
 * AddCommonScene adds the game manager to that. RegisterCommonResources must run before either,
 * because AddSoundManager loads the sounds by the path registered there.
 */
#include "content/common/common_scene.h"

#include "battle/layers.h"
#include "content/common/tip_widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "engine/ui/font.h"
#include "engine/ui/world_text.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/dialogs/main_canvases.h"
#include "ui/dialogs/modal_info_panel.h"
#include "ui/dialogs/progress_indicator.h"
#include "ui/dialogs/toast.h"
#include "ui/effects/fade_screen.h"
#include "ui/effects/pop_up_text_controller.h"
#include "ui/sound/sound_manager.h"

namespace lochos {
namespace {

using namespace kit;

constexpr std::string_view SOUNDS_PATH = "Sounds";
/// Floating texts sort with the main canvas: below it, unless they ask for a higher order.
constexpr int MAIN_CANVAS_ORDER = 100;

Camera &AddMainCamera(Node &root) {
    Node &node = root.AddChild("MainCamera");
    node.SetTag(std::string(Camera::MAIN_TAG));
    node.Add<AudioListener>();
    auto &camera = node.Add<Camera>();
    camera.SetBackground(GLAZE);
    // Without this, the minimap's own layers would show in the main view as well.
    camera.SetCullingMask(LayerMask::All().Without({Layers::MINIMAP, Layers::MINIMAP_MARK}));
    return camera;
}

Node &AddTaggedCanvas(Node &root, std::string_view tag, SortingLayer layer, int order) {
    Node &node = AddScreenCanvas(root, std::string(tag), layer, order).GetNode();
    node.SetTag(std::string(tag));
    node.SetLayer(Layers::UI);
    node.Add<MainCanvases>();
    return node;
}

void AddFade(Node &canvas) {
    Image &cover = AddScrim(canvas, "Fade");
    cover.SetColor(Colors::BLACK);
    cover.GetNode().Add<CanvasGroup>();
    cover.GetNode().Add<FadeScreen>();
}

Node &AddToast(Node &canvas) {
    constexpr float WIDTH = 600;
    constexpr float SIDE = 28;
    Node &node = AddPanel(canvas, "Toast", {}, PanelLook::Plate);
    Place(node, Align::Bottom);
    AsRow(node, 0, Padding::Sides(SIDE, 14), Align::Center);
    FitContent(node);
    node.Add<CanvasGroup>();

    auto &toast = node.Add<Toast>();
    toast.floatShiftInPercent = {0, 0.17F};
    toast.text = &AddLabel(node, "ToastText", {}, Body().Sized(21).Centered());
    // The margins of 28 on both sides count too: 600 - 56 leaves 544 for the text, and the panel,
    // which fits its content, ends at 600.
    toast.text->GetNode().Add<LayoutElement>(ElementRules{.maxWidth = WIDTH - 2 * SIDE});
    return node;
}

void AddModalText(Node &canvas) {
    Node &node = AddScrim(canvas, "ModalText", 0.45F).GetNode();
    Node &plate =
        Place(AddPanel(node, "Plate", {460, 0}, PanelLook::Plate), Align::Bottom, {0, 36});
    // Every line ends in a break, which makes the lower margin.
    AsColumn(plate, 0, {24, 24, 22, 0});
    // Only the height follows the text; the width stays 460.
    FitContent(plate, false, true);
    node.Add<ModalInfoPanel>().text = &AddLabel(plate, "Lines", {}, Body().Sized(21).Centered());
}

void AddFloatingTexts(Node &root) {
    root.AddChild("FloatingTexts").Add<PopUpTextController>().textOrigin = {
        Template("FloatingText", [](Node &node) {
            constexpr float WORLD_UNITS_PER_FONT_SIZE = 0.085F;
            node.SetLayer(Layers::UI);
            // The text is laid out in font units and shrunk by the node: size 20 comes to 1.7
            // world units.
            node.SetLocalScale(Vec2{1, 1} * WORLD_UNITS_PER_FONT_SIZE);
            node.Add<WorldText>(Number().Centered().Outlined().style).SetSorting(SortingLayer::UI);
        })};
}

void AddSoundManager(Node &root) {
    Node &node = root.AddChild("SoundManager");
    auto &manager = node.Add<SoundManager>();
    manager.soundClipsContainer = &Resources::Get().LoadAsset<SOSoundContainer>(SOUNDS_PATH);

    // Music, interface, and effects, where every third marching soldier holds a source.
    constexpr std::array SOURCE_COUNTS{3, 6, 40};
    // The index is the channel's number, so the order of the counts matters: 0 is music, 1 the
    // interface, 2 effects.
    for (std::size_t i = 0; i < SOURCE_COUNTS.size(); ++i) {
        manager.channels[i] = &node.AddChild("Channel").Add<SoundChannel>();
        manager.channels[i]->maxAudioSourceCount = SOURCE_COUNTS[i];
    }
}

// DialogBox reaches its parts through the pointers set here. The text has two places: a scroll
// area with a height of 220, in which long text scrolls, and a plain label that lets the window
// grow.
void BuildDialog(Node &node) {
    Stretch(node).Add<CanvasGroup>();
    auto &dialog = node.Add<DialogBox>();
    dialog.defaultTitleColor = GLEAM;
    dialog.defaultTextColor = PAPER;
    AddScrim(node);

    Node &window = FitContent(AddPanel(node, "DialogWindow", {640, 0}), false, true);
    AsColumn(window, 16, Padding::Sides(36, 28));
    dialog.title = &Sized(AddLabel(window, "DialogTitle", {}, Title().Sized(26)), {0, 36});
    AddMeander(window);

    dialog.iconContent = &AddBox(window, "DialogIcon", {0, 72});
    dialog.icon = &AddIcon(*dialog.iconContent, "Icon", {}, 72);

    ScrollArea &area = Sized(AddScrollArea(window, "DialogScroll"), {0, 220});
    dialog.scrolableTextContent = &area.GetNode();
    dialog.scrolableText = &AddLabel(*area.content, "DialogScrollText");
    dialog.unscrolableText = &AddLabel(window, "DialogText", {}, Body().Sized(21).Centered());
    dialog.unscrolableTextContent = &dialog.unscrolableText->GetNode();

    dialog.buttonsPanel = &AddBox(window, "DialogButtons");
    AsRow(*dialog.buttonsPanel, 14, {.top = 10}, Align::Center);
    // Runs for each button made from the template. The look depends on the place among the
    // siblings, so the button must already have its parent: index 0 is terracotta, the rest dark.
    dialog.originalButton = Template("DialogButton", [](Node &button) {
        MakeButton(button, {},
                   button.SiblingIndex() == 0 ? ButtonLook::Terracotta : ButtonLook::Dark);
        button.Add<LayoutElement>(ElementRules{.minWidth = 120});
    });
}

} // namespace

CommonScene AddCommonServices(Node &root) {
    Camera &camera = AddMainCamera(root);
    AddSoundManager(root);
    AddFloatingTexts(root);

    Node &main = AddTaggedCanvas(root, MainCanvases::MAIN_TAG, SortingLayer::UI, MAIN_CANVAS_ORDER);
    Node &screen = Stretch(AddBox(main, "Screen"));
    // Between screen and overlay, so that it covers the first and leaves the second in view.
    AddFade(main);
    Node &overlay = Stretch(AddBox(main, "Overlay"));
    Node &popups = Stretch(AddBox(main, "Popups"));
    AddTipsPanel(popups);
    // Last in the main canvas, so it shows over the popups too.
    Node &toast = AddToast(main);

    Node &dialogs = AddTaggedCanvas(root, MainCanvases::DIALOGS_TAG, SortingLayer::Dialog, 0);
    AddModalText(dialogs);
    // "Top" is made only here, after the modal text, and so lies over it.
    return {camera, screen, overlay, popups, Stretch(AddBox(dialogs, "Top")), toast};
}

CommonScene AddCommonScene(Node &root) {
    const CommonScene scene = AddCommonServices(root);
    root.AddChild("GameManager").Add<GameManager>();
    return scene;
}

ProgressIndicator &AddProgressBar(Node &parent) {
    Node &node = AddBox(parent, "ProgressBar", {560, 60});
    auto &indicator = node.Add<ProgressIndicator>();
    // The caption and the percentage share the top 32. The caption keeps 90 free on the right for
    // the number.
    indicator.nameText = &Dock(AddLabel(node, "Caption", {}, Name()), Align::Top, 32, {4, 90});
    indicator.valueText =
        &Dock(AddLabel(node, "Percent", {}, Number()), Align::Top, 32, Padding::Sides(4));
    indicator.image = &AddBar(node, "Bar");
    indicator.image->SetFillAmount(0);
    // `image` is only the part that fills, so the whole bar is docked through BarOf. 32 above and
    // 20 below leave a gap of 8 in the height of 60.
    Dock(BarOf(*indicator.image), Align::Bottom, 20);
    return indicator;
}

void RegisterCommonResources() {
    Resources::Get().RegisterTemplate(DialogBox::TEMPLATE_PATH, BuildDialog);
    Resources::Get().RegisterAsset(SOUNDS_PATH, SOSoundContainer::Load());
    // The training's current order names its face by this key; it is our serif.
    Font::SetAlias("PFHellenicaSerifPro-Regular SDF", Font::DEFAULT_FAMILY);
}

} // namespace lochos
