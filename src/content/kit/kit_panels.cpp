// The parts of the kit that are only looked at: arrangement, pictures and text.

#include "content/kit/kit.h"

#include "data/text/localization_by_editor.h"

#include <array>

namespace lochos::kit {
namespace {

Sprite SpriteOrNone(std::string_view key) { return key.empty() ? Sprite() : Sprite::Find(key); }

} // namespace

// Only sets a mark: the text stays a key until MakeLabel sees isKey and hands it to
// LocalizationByEditor instead of to the label.
Words Key(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

// Reuses a LinearLayout that the widget already has, but replaces its rules as a whole, so rules
// set by hand must come after this call.
LinearLayout &AsRow(Widget widget, float spacing, Padding padding, Align align) {
    auto &layout = widget->GetOrAdd<LinearLayout>();
    layout.EditRules() = {Axis::Horizontal, spacing, padding, align};
    return layout;
}

LinearLayout &AsColumn(Widget widget, float spacing, Padding padding, Align align) {
    auto &layout = widget->GetOrAdd<LinearLayout>();
    layout.EditRules() = {Axis::Vertical, spacing, padding, align};
    // Has to follow the assignment above, which puts the fields it does not name back to their
    // defaults.
    layout.EditRules().expandWidth = true;
    return layout;
}

Node &AddBox(Widget parent, std::string name, Vec2 size) {
    return Sized(parent->AddChild(std::move(name)), size);
}

Node &AddRow(Widget parent, std::string name, float spacing, Align align) {
    return AsRow(AddBox(parent, std::move(name)), spacing, {}, align).GetNode();
}

Node &AddColumn(Widget parent, std::string name, float spacing, Align align) {
    return AsColumn(AddBox(parent, std::move(name)), spacing, {}, align).GetNode();
}

Node &AddGrid(Widget parent, std::string name, int columns, Vec2 cellSize, Vec2 spacing) {
    using Constraint = GridRules::Constraint;
    Node &node = AddBox(parent, std::move(name));
    // With 4 columns the count is fixed at 4; with 0 or less the width decides, and count is
    // passed on as it is.
    node.Add<GridLayout>(
        GridRules{.cellSize = cellSize,
                  .spacing = spacing,
                  .constraint = columns > 0 ? Constraint::FixedColumns : Constraint::FitWidth,
                  .count = columns});
    return node;
}

// The axis is read now and not followed later, so make the parent a row before adding the spacer.
// In a row it grows by (1, 0); in a column, or in a parent with no LinearLayout, by (0, 1).
Node &AddSpacer(Widget parent) {
    const auto *layout = parent->Get<LinearLayout>();
    const bool inRow = layout && layout->Rules().axis == Axis::Horizontal;
    return Flexible(AddBox(parent, "Spacer"), inRow ? 1 : 0, inRow ? 0 : 1);
}

Canvas &AddScreenCanvas(Widget parent, std::string name, SortingLayer layer, int order) {
    auto &canvas = parent->AddChild(std::move(name)).Add<Canvas>();
    canvas.SetSorting(layer, order);
    return canvas;
}

Canvas &AddWorldCanvas(Widget parent, std::string name, Vec2 size, float worldUnitsPerUnit) {
    Node &node = AddBox(parent, std::move(name), size);
    // The box keeps its size in canvas units and the scale turns them into world units: 200 wide
    // at 0.01 spans 2.
    node.SetLocalScale({worldUnitsPerUnit, worldUnitsPerUnit});
    return node.Add<Canvas>(Canvas::Space::World);
}

// Starts at the sprite's own size, or at zero without one, and lets presses through. Callers
// override this afterwards: AddIcon sets a size, AddBackdrop stretches it, and AddCell and
// AddScrim turn catchesPointer back on.
Image &AddImage(Widget parent, std::string name, std::string_view sprite, Color color) {
    const Sprite picture = SpriteOrNone(sprite);
    auto &image =
        AddBox(parent, std::move(name), picture ? picture.Size() : Vec2{}).Add<Image>(picture);
    image.SetColor(color);
    image.catchesPointer = false;
    return image;
}

Image &AddIcon(Widget parent, std::string name, std::string_view sprite, float size, Color color) {
    Image &image = Sized(AddImage(parent, std::move(name), sprite, color), {size, size});
    image.mode = Image::Mode::KeepAspect;
    image.hideWhenEmpty = true;
    return image;
}

Image &AddBackdrop(Widget parent, std::string_view sprite, Color color) {
    Image &image = Stretch(AddImage(parent, "Backdrop", sprite, color));
    image.mode = Image::Mode::Cover;
    image.catchesPointer = true;
    return image;
}

Image &AddScrim(Widget parent, std::string name, float opacity) {
    Image &image = Stretch(AddImage(parent, std::move(name), "", GLAZE.WithAlpha(opacity)));
    image.catchesPointer = true;
    return image;
}

Image &MakePanel(Node &node, PanelLook look) {
    // Indexed by the number behind PanelLook, so this order must match the enum's: 3 picks
    // "skin/parchment". A look without an entry makes at() throw std::out_of_range rather than
    // read past the end.
    static constexpr std::array SPRITES{"skin/panel",     "skin/panel_plain", "skin/inset",
                                        "skin/parchment", "skin/plate",       "skin/header"};
    return node.Add<Image>(Sprite::Find(SPRITES.at(static_cast<std::size_t>(look))));
}

Node &AddPanel(Widget parent, std::string name, Vec2 size, PanelLook look) {
    return MakePanel(AddBox(parent, std::move(name), size), look).GetNode();
}

Image &AddMeander(Widget parent, Color color) {
    Image &image = AddImage(parent, "Meander", "skin/meander_white", color);
    image.mode = Image::Mode::Tile;
    return image;
}

Image &AddRule(Widget parent, Color color) {
    return Sized(AddImage(parent, "Rule", "", color), {0, 1.25F});
}

Image &AddCell(Widget parent, std::string name, float size) {
    Image &image = Sized(AddImage(parent, std::move(name), "skin/cell"), {size, size});
    image.catchesPointer = true;
    return image;
}

Label &AddBadge(Widget parent, std::string name, Words words) {
    Image &badge =
        Place(AddImage(parent, name + "Badge", "skin/badge"), Align::BottomRight, {-3, 3});
    // Fits the width alone, so longer words widen the badge, while its height stays that of the
    // sprite.
    AsRow(FitContent(badge, true, false), 0, Padding::Sides(6), Align::Center);
    return AddLabel(badge, std::move(name), std::move(words), Number().Sized(15).Centered());
}

Image &AddBar(Widget parent, std::string name, Color color) {
    const Image &frame = Sized(AddImage(parent, std::move(name), "skin/bar_frame"), {160, 12});
    // Returns the fill, not the frame: inset by 1.5 all round, it is 157 by 9 inside 160 by 12. To
    // move or size the whole bar, go through the fill's parent.
    return Stretch(AddImage(frame, "Fill", "skin/bar_fill", color), Padding::All(1.5F));
}

Label &MakeLabel(Node &node, Words words, const TextLook &look) {
    auto &label = node.Add<Label>(words.isKey ? "" : words.text, look.style);
    label.SetColor(look.color);
    if (words.isKey)
        node.Add<LocalizationByEditor>(std::move(words.text));
    return label;
}

Label &AddLabel(Widget parent, std::string name, Words words, const TextLook &look) {
    return MakeLabel(parent->AddChild(std::move(name)), std::move(words), look);
}

Label &AddSection(Widget parent, std::string name, Words words) {
    // The row takes its name first, as the next line moves name away. The rule starts with no
    // width, and Flexible lets it take what the words leave.
    Node &row = AddRow(parent, name + "Section", 12);
    Label &label = AddLabel(row, std::move(name), std::move(words), Subheading());
    Flexible(AddRule(row));
    return label;
}

} // namespace lochos::kit
