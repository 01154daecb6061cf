#pragma once

#include "content/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

#include <string>
#include <string_view>

// The themed widgets that all screens are made of (docs/interface.md). Each Add function makes a
// named last child of `parent`, centred on it, at a size that suits the widget. Lengths are canvas
// units with y up. Pictures are named by sprite key, and an empty key means none.

namespace lochos::kit {

/// A node, given as itself or as any of its components.
class Widget {
public:
    Widget(Node &node) : _node(&node) {}
    Widget(const Component &component) : _node(&component.GetNode()) {}

    Node &operator*() const { return *_node; }
    Node *operator->() const { return _node; }
    UiRect &GetRect() const { return _node->GetOrAdd<UiRect>(); }

private:
    Node *_node;
};

/// What a widget says: a plain string as it stands, or `Key("yes")` from the table of texts.
struct Words {
    Words(const char *literal = "") : text(literal) {}
    Words(std::string literal) : text(std::move(literal)) {}

    std::string text;
    bool isKey = false;
};
/// A text of the table, which follows the language.
Words Key(std::string key);

// Placement. Each returns the widget that it was given, so they wrap an Add call.

/// Puts the widget's own `place` on its parent's, moved by `offset`. A 0 in `size` keeps that
/// length.
template <class W> W &Place(W &widget, Align place, Vec2 offset = {}, Vec2 size = {}) {
    UiRect &rect = Widget(widget).GetRect();
    rect.Place(place, offset,
               {size.x > 0 ? size.x : rect.GivenSize(Axis::Horizontal),
                size.y > 0 ? size.y : rect.GivenSize(Axis::Vertical)});
    return widget;
}
/// Fills the parent but for the margins.
template <class W> W &Stretch(W &widget, Padding margins = {}) {
    Widget(widget).GetRect().Stretch(margins);
    return widget;
}
/// A band of some thickness along the parent's Top, Bottom, Left or Right edge, within the margins.
template <class W> W &Dock(W &widget, Align edge, float thickness, Padding margins = {}) {
    Widget(widget).GetRect().Dock(edge, thickness, margins);
    return widget;
}
/// Sets the size. In a row or column, a 0 leaves that length to the content.
template <class W> W &Sized(W &widget, Vec2 size) {
    Widget(widget).GetRect().SetSize(size);
    return widget;
}
/// In a row or column: takes these shares of the spare width and height.
template <class W> W &Flexible(W &widget, float width = 1, float height = 0) {
    ElementRules &rules = Widget(widget)->template GetOrAdd<LayoutElement>().EditRules();
    rules.flexibleWidth = width;
    rules.flexibleHeight = height;
    return widget;
}
/// In a row, column or grid: stays where it was placed, as an ornament or a close button does.
template <class W> W &Floating(W &widget) {
    Widget(widget)->template GetOrAdd<LayoutElement>().EditRules().ignoreLayout = true;
    return widget;
}
/// Outside a layout: takes the size of its text, or of its row, column or grid.
template <class W> W &FitContent(W &widget, bool width = true, bool height = true) {
    Widget(widget)->template GetOrAdd<SizeFitter>().EditRules() = {width, height};
    return widget;
}

// Arrangement

/// Lays out the widget's children from left to right, each at its own height.
LinearLayout &AsRow(Widget widget, float spacing = 8, Padding padding = {},
                    Align align = Align::Left);
/// Lays out the widget's children from the top down. Each is as wide as the column, unless
/// `expandWidth` is cleared in the rules.
LinearLayout &AsColumn(Widget widget, float spacing = 8, Padding padding = {},
                       Align align = Align::Top);
/// An empty rectangle.
Node &AddBox(Widget parent, std::string name, Vec2 size = {});
Node &AddRow(Widget parent, std::string name, float spacing = 8, Align align = Align::Left);
Node &AddColumn(Widget parent, std::string name, float spacing = 8, Align align = Align::Top);
/// With 0 columns, as many as fit.
Node &AddGrid(Widget parent, std::string name, int columns, Vec2 cellSize, Vec2 spacing = {8, 8});
/// Takes the spare room of a row or column.
Node &AddSpacer(Widget parent);

// Canvases

/// A canvas over the main camera's view: at least 1280 by 720 at any aspect.
Canvas &AddScreenCanvas(Widget parent, std::string name, SortingLayer layer = SortingLayer::UI,
                        int order = 0);
/// A canvas of `size` canvas units in the world, each `worldUnitsPerUnit` long.
Canvas &AddWorldCanvas(Widget parent, std::string name, Vec2 size, float worldUnitsPerUnit);

// Pictures. Backdrops, scrims, panels and cells stop the pointer; the rest let it through.

/// A sprite at its own size. Resized, it stretches, and its borders keep their size.
Image &AddImage(Widget parent, std::string name, std::string_view sprite, Color color = {});
/// A sprite that keeps its proportions within a square. It shows nothing while it has no sprite.
Image &AddIcon(Widget parent, std::string name, std::string_view sprite, float size,
               Color color = {});
/// Covers the parent, cropping the picture where the proportions differ.
Image &AddBackdrop(Widget parent, std::string_view sprite, Color color = {});
/// Darkens the whole parent, behind a window.
Image &AddScrim(Widget parent, std::string name = "Scrim", float opacity = 0.65F);

enum class PanelLook { Framed, Plain, Inset, Parchment, Plate, Header };
Node &AddPanel(Widget parent, std::string name, Vec2 size = {}, PanelLook look = PanelLook::Framed);
/// A band of the key pattern, 12 high.
Image &AddMeander(Widget parent, Color color = TERRACOTTA);
/// A thin line across a column.
Image &AddRule(Widget parent, Color color = BRONZE.WithAlpha(0.4F));
/// An empty square for an item.
Image &AddCell(Widget parent, std::string name, float size = 76);
/// A count in the parent's lower right corner. The badge is the label's parent, and grows with it.
Label &AddBadge(Widget parent, std::string name, Words words = {});
/// A bar in a frame, 160 by 12. Returns the coloured part, for SetFillAmount; place `BarOf(it)`.
Image &AddBar(Widget parent, std::string name, Color color = TERRACOTTA);
inline Node &BarOf(const Image &fill) { return *fill.GetNode().Parent(); }

// Text

/// Has no size of its own: put it in a row or column, or give it one with Place, Stretch or Dock.
Label &AddLabel(Widget parent, std::string name, Words words = {}, const TextLook &look = Body());
/// A small heading with a rule after it, for a column.
Label &AddSection(Widget parent, std::string name, Words words);

// Controls

enum class ButtonLook { Dark, Terracotta, Gold, Arrow };
/// 220 by 48, with its label as its first child and an optional icon before the words.
Button &AddButton(Widget parent, std::string name, Words words, ButtonLook look = ButtonLook::Dark,
                  std::string_view icon = {});
/// A square button with an icon (the child "Icon").
Button &AddIconButton(Widget parent, std::string name, std::string_view icon,
                      float size = TOUCH_SIZE);
/// A round button with an icon (the child "Icon").
Button &AddRoundButton(Widget parent, std::string name, std::string_view icon, float size = 48);
/// 190 by 44; terracotta, with a pointer beneath, while it is the chosen one of its group.
Toggle &AddTab(Widget parent, std::string name, Words words, ToggleGroup &group,
               std::string_view icon = {});
/// A rounded filter switch, as wide as its words in a row.
Toggle &AddPill(Widget parent, std::string name, Words words, std::string_view icon = {},
                ToggleGroup *group = nullptr);
/// A round switch with an icon.
Toggle &AddRoundToggle(Widget parent, std::string name, std::string_view icon, float size = 48);
/// A box with words after it, 300 by 44; a radio button when it is in a group.
Toggle &AddCheckbox(Widget parent, std::string name, Words words, ToggleGroup *group = nullptr);
/// 300 long and 44 across, from 0 to 1.
Slider &AddSlider(Widget parent, std::string name, Axis axis = Axis::Horizontal);
/// 260 by 44.
Dropdown &AddDropdown(Widget parent, std::string name);
/// 260 by 44.
TextField &AddTextField(Widget parent, std::string name);
/// Its `content` is a column (or a row) that grows with what is added to it.
ScrollArea &AddScrollArea(Widget parent, std::string name, Axis axis = Axis::Vertical,
                          float spacing = 8);

/// Makes a control of one's own react to the pointer, and sound, as the kit's do.
void Theme(Control &control);

// The same on a node that exists already, as the top of a template does.

Label &MakeLabel(Node &node, Words words = {}, const TextLook &look = Body());
Image &MakePanel(Node &node, PanelLook look = PanelLook::Framed);
Button &MakeButton(Node &node, Words words, ButtonLook look = ButtonLook::Dark,
                   std::string_view icon = {});

} // namespace lochos::kit
