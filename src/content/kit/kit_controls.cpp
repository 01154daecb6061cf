// The parts of the kit that the player works.

#include "content/kit/kit.h"
#include "ui/sound/sound_manager.h"

#include <array>

namespace lochos::kit {
namespace {

// The size shared by the dropdown and the text field.
constexpr Vec2 FIELD_SIZE{260, TOUCH_SIZE};
constexpr float SLIDER_LENGTH = 300;
constexpr float SCROLL_BAR = 10;

/// Every control of the kit sounds through here.
void PlayClick() { SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::buttonClick); }

/// The picture behind a control, and the colours of its words and icon.
struct Face {
    const char *sprite;
    Color words;
    Color icon;
};

constexpr Face DARK{"skin/button", PAPER, BRONZE};
constexpr Face SELECTED{"skin/button_selected", GLAZE, GLAZE};

// Sizes the control and gives it the kit's reactions. Callers that want other shades, as the
// slider does, must set them afterwards, or Theme would overwrite them.
template <class T> T &AddControl(Node &node, Vec2 size) {
    auto &control = Sized(node.Add<T>(), size);
    Theme(control);
    return control;
}

/// In a row that is too short, it gives up width down to what a finger needs.
template <class T> T &Yielding(T &control) {
    // Expects a node that has no LayoutElement yet. Flexible and Floating, when called later, find
    // this one through GetOrAdd and edit its rules.
    control.GetNode().template Add<LayoutElement>(ElementRules{.minWidth = TOUCH_SIZE});
    return control;
}

/// Centres an icon and words on the node. The label is the first child.
void AddCaption(Node &node, Words words, std::string_view icon, const TextLook &look,
                Padding padding) {
    // The label is the first child but the icon stands before the words, so the row runs in
    // reverse. Gap and icon follow the text size: at 20 they are 8 and 26.
    AsRow(node, look.style.size / 2.5F, padding, Align::Center).EditRules().reversed = true;
    AddLabel(node, "Label", std::move(words), look.Centered());
    if (!icon.empty())
        AddIcon(node, "Icon", icon, look.style.size * 1.3F);
}

// Finds the parts by the names Label and Icon among the direct children, and skips one that is
// absent. A renamed child would silently keep its old colour.
void ShowFace(Image &background, const Node &control, const Face &face) {
    background.SetSprite(Sprite::Find(face.sprite));
    if (const Node *label = control.FindChild("Label"))
        label->Require<Label>().SetColor(face.words);
    if (const Node *icon = control.FindChild("Icon"))
        icon->Require<Image>().SetColor(face.icon);
}

/// Has the toggle wear one of two faces.
void SetFaces(Toggle &toggle, Image &background, const Face &off, const Face &on) {
    // The faces are copied, since callers pass temporaries, while the toggle and the background
    // are held by reference and must outlive the handler.
    const auto show = [&toggle, &background, off, on] {
        ShowFace(background, toggle.GetNode(), toggle.IsOn() ? on : off);
    };
    toggle.OnShow.Add(&background, show);
    // Shows the present state at once, without waiting for the first event. The label and icon
    // must therefore exist before SetFaces is called, or they miss this first colouring.
    show();
}

/// Has the toggle show a mark only while it is on.
void SetMark(Toggle &toggle, const Image &mark) {
    Node &node = mark.GetNode();
    // The event passes the new state straight to SetActive, so the mark follows the toggle without
    // a handler of its own.
    toggle.OnShow.Add(&node, &Node::SetActive);
    node.SetActive(toggle.IsOn());
}

// Makes the background, the icon at 0.52 of the size (26 for a button of 50) and then the control.
// The background is an Image on the control's own node, where AddRoundToggle fetches it.
template <class T>
T &AddIconControl(Widget parent, std::string name, const char *sprite, std::string_view icon,
                  float size) {
    Node &node = parent->AddChild(std::move(name));
    node.Add<Image>(Sprite::Find(sprite));
    AddIcon(node, "Icon", icon, size * 0.52F, GLEAM);
    return AddControl<T>(node, {size, size});
}

void BuildDropdownList(Node &node) {
    MakePanel(node, PanelLook::Plate);
    // Only the height follows the options; the width is left to whoever places the list.
    AsColumn(FitContent(node, false, true), 0, Padding::All(5));
}

void BuildDropdownOption(Node &node) {
    // The width of 0 leaves it to the column of the list.
    auto &toggle = AddControl<Toggle>(node, {0, TOUCH_SIZE});
    auto &background = node.Add<Image>();
    Stretch(AddLabel(node, "Label"), Padding::Sides(12));
    // Comes after the label, which it colours at once.
    SetFaces(toggle, background, DARK, SELECTED);
}

} // namespace

// AddControl calls this already. Only a control added straight to a node, as the formation button
// is, needs the call.
void Theme(Control &control) {
    control.shades.pressDepth = 1;
    control.OnUsed.Add(&control, PlayClick);
}

Button &MakeButton(Node &node, Words words, ButtonLook look, std::string_view icon) {
    // Indexed by ButtonLook, so the order must match the enum: Dark, Terracotta, Gold, Arrow. A
    // new look without a face here makes at() throw.
    static constexpr std::array FACES{DARK, SELECTED, Face{"skin/button_primary", GLAZE, GLAZE},
                                      Face{"skin/button_arrow", GLAZE, GLAZE}};
    auto &background = node.Add<Image>();
    // The arrow look has 28 on the right against 14 on the left, which moves the centred caption 7
    // to the left.
    const Padding padding{14, look == ButtonLook::Arrow ? 28.0F : 14.0F, 0, 2};
    AddCaption(node, std::move(words), icon, Name(), padding);
    ShowFace(background, node, FACES.at(static_cast<std::size_t>(look)));
    return Yielding(AddControl<Button>(node, {220, 48}));
}

Button &AddButton(Widget parent, std::string name, Words words, ButtonLook look,
                  std::string_view icon) {
    return MakeButton(parent->AddChild(std::move(name)), std::move(words), look, icon);
}

Button &AddIconButton(Widget parent, std::string name, std::string_view icon, float size) {
    // Takes only the sprite of the dark face. The icon keeps GLEAM, not that face's BRONZE.
    return AddIconControl<Button>(parent, std::move(name), DARK.sprite, icon, size);
}

Button &AddRoundButton(Widget parent, std::string name, std::string_view icon, float size) {
    return AddIconControl<Button>(parent, std::move(name), "skin/round", icon, size);
}

Toggle &AddRoundToggle(Widget parent, std::string name, std::string_view icon, float size) {
    auto &toggle = AddIconControl<Toggle>(parent, std::move(name), "skin/round", icon, size);
    // There is no label here, so the colour for words in these faces goes unused.
    SetFaces(toggle, toggle.GetNode().Require<Image>(), {"skin/round", GLEAM, GLEAM},
             {"skin/round_selected", GLAZE, GLAZE});
    return toggle;
}

Toggle &AddTab(Widget parent, std::string name, Words words, ToggleGroup &group,
               std::string_view icon) {
    Node &node = parent->AddChild(std::move(name));
    auto &background = node.Add<Image>();
    AddCaption(node, std::move(words), icon, Name().Sized(20), {12, 12, 0, 2});
    auto &toggle = Yielding(AddControl<Toggle>(node, {190, TOUCH_SIZE}));
    toggle.SetGroup(&group);
    SetFaces(toggle, background, DARK, SELECTED);
    // Floating keeps the pointer out of the caption's row, and the offset hangs it 7 below the
    // lower edge. It comes after AddCaption, so it is drawn over the words and the icon.
    SetMark(toggle,
            Place(Floating(AddImage(node, "Pointer", "skin/tab_pointer")), Align::Bottom, {0, -7}));
    return toggle;
}

Toggle &AddPill(Widget parent, std::string name, Words words, std::string_view icon,
                ToggleGroup *group) {
    // The background is a child and not an Image on the node itself, so it can be smaller than the
    // control: 6 off the top and bottom leaves 32 of 44. It is added first, to lie beneath the
    // caption.
    Node &node = parent->AddChild(std::move(name));
    // The pill is drawn slimmer than the room that it answers to.
    Image &background = Stretch(Floating(AddImage(node, "Background", "")), Padding::Sides(0, 6));
    AddCaption(node, std::move(words), icon, Name().Sized(16), Padding::Sides(14));
    // With no width given, the row of the caption decides it.
    auto &toggle = AddControl<Toggle>(node, {0, TOUCH_SIZE});
    toggle.SetGroup(group);
    SetFaces(toggle, background, {"skin/pill", FADED, FADED}, {"skin/pill_selected", GLAZE, GLAZE});
    return toggle;
}

Toggle &AddCheckbox(Widget parent, std::string name, Words words, ToggleGroup *group) {
    Node &node = parent->AddChild(std::move(name));
    auto &toggle = Yielding(AddControl<Toggle>(node, {300, TOUCH_SIZE}));
    toggle.SetGroup(group);
    AsRow(node, 10);
    const Image &box = AddImage(node, "Box", group ? "skin/radio" : "skin/checkbox");
    // The mark is a child of the box, so hiding it leaves the empty box in sight.
    SetMark(toggle, AddImage(box, "Mark", group ? "skin/radio_dot" : "skin/checkbox_tick"));
    AddLabel(node, "Label", std::move(words), Body().Sized(19));
    return toggle;
}

Slider &AddSlider(Widget parent, std::string name, Axis axis) {
    const bool flat = axis == Axis::Horizontal;
    Node &node = parent->AddChild(std::move(name));
    auto &slider = AddControl<Slider>(node, flat ? Vec2{SLIDER_LENGTH, TOUCH_SIZE}
                                                 : Vec2{TOUCH_SIZE, SLIDER_LENGTH});
    // Undoes part of Theme: the slider does not sink when pressed, and it looks the same dragged
    // as hovered.
    slider.shades.pressDepth = 0;
    slider.shades.pressed = slider.shades.hovered;

    // The knob's centre runs from end to end of the track, and must stay within the control.
    constexpr float KNOB_ROOM = 16;
    // The negative margin spreads the track 6 to either side of the centre line, so it is 12
    // thick. Along its length 300 - 2 * 16 = 268 remains.
    constexpr float HALF_TRACK = 6;
    const Image &track = AddImage(node, "Track", "skin/slider_track");
    if (flat)
        track.GetRect().Stretch({0, 0.5F}, {1, 0.5F}, Padding::Sides(KNOB_ROOM, -HALF_TRACK));
    else
        track.GetRect().Stretch({0.5F, 0}, {0.5F, 1}, Padding::Sides(-HALF_TRACK, KNOB_ROOM));
    const Image &fill = Stretch(AddImage(track, "Fill", "skin/slider_fill"));
    // The knob is added after the fill and so is drawn over it.
    slider.SetParts(axis, &fill.GetRect(), &AddImage(track, "Knob", "skin/slider_knob").GetRect());
    // Yielding limits the width only. A vertical slider is already as narrow as that limit, so it
    // has nothing to give up.
    return flat ? Yielding(slider) : slider;
}

Dropdown &AddDropdown(Widget parent, std::string name) {
    Node &node = parent->AddChild(std::move(name));
    node.Add<Image>(Sprite::Find(DARK.sprite));
    auto &dropdown = Yielding(AddControl<Dropdown>(node, FIELD_SIZE));
    // The wider right margin keeps a long choice clear of the arrow.
    dropdown.caption = &Stretch(AddLabel(node, "Label"), {16, 42, 0, 0});
    Place(AddImage(node, "Arrow", "skin/dropdown_arrow"), Align::Right, {-14, 0});
    dropdown.listTemplate = Template("List", BuildDropdownList);
    dropdown.optionTemplate = Template("Option", BuildDropdownOption);
    return dropdown;
}

TextField &AddTextField(Widget parent, std::string name) {
    Node &node = parent->AddChild(std::move(name));
    node.Add<Image>(Sprite::Find("skin/text_field"));
    // Cuts off text that is longer than the field.
    node.Add<ClipMask>();
    auto &field = Yielding(AddControl<TextField>(node, FIELD_SIZE));
    field.shades.pressDepth = 0;

    TextLook look = Number().Sized(21).Aligned(Align::Left);
    // What the player types is shown as it stands, not read as markup.
    look.style.richText = false;
    field.label = &Stretch(AddLabel(node, "Label", {}, look), Padding::Sides(14));
    // A child of the label, so its position is measured from the label and not from the field.
    field.caret =
        &Place(AddImage(*field.label, "Caret", "", GLEAM), Align::Left, {}, {2, 24}).GetRect();
    field.caret->GetNode().SetActive(false);
    return field;
}

ScrollArea &AddScrollArea(Widget parent, std::string name, Axis axis, float spacing) {
    const bool flat = axis == Axis::Horizontal;
    Node &node = parent->AddChild(std::move(name));
    // Added without AddControl, so a scroll area has neither the shades nor the click of the
    // controls.
    auto &area = node.Add<ScrollArea>();
    area.axis = axis;

    // The bar of 10 and a gap of 6. The viewport leaves this free even while the bar is hidden, so
    // the content does not shift when it appears.
    constexpr float BAR_ROOM = SCROLL_BAR + 6;
    Node &viewport = Stretch(AddBox(node, "Viewport"),
                             flat ? Padding{.bottom = BAR_ROOM} : Padding{.right = BAR_ROOM});
    viewport.Add<ClipMask>();
    Node &content =
        flat ? AddRow(viewport, "Content", spacing) : AddColumn(viewport, "Content", spacing);
    // Across the scroll axis the content follows the viewport, and along it the SizeFitter sets
    // the length, hence the thickness of 0. Docked to the top or left, it grows away from that
    // edge.
    area.content = &Dock(FitContent(content, flat, !flat), flat ? Align::Left : Align::Top, 0)
                        .Require<UiRect>();

    const Image &track = Dock(AddImage(node, "ScrollBar", "skin/scroll_track"),
                              flat ? Align::Bottom : Align::Right, SCROLL_BAR);
    area.thumb = &Stretch(AddImage(track, "Thumb", "skin/scroll_thumb")).GetRect();
    // Starts hidden, since the content is still empty.
    track.GetNode().SetActive(false);
    return area;
}

} // namespace lochos::kit
