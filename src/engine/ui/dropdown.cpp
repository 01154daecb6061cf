/*
 * Builds the list anew at each opening, on an overlay under the canvas's node, and destroys both
 * on closing. The overlay pointer doubles as the open flag. Values go through SetValue, which
 * clamps the index, refreshes the caption even when the index stays, and raises the event only
 * when it changes.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

#include <utility>

namespace lochos {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    // With three options 7 becomes 2; with none the upper bound stays 0 and not -1.
    index = Clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    const bool changed = std::exchange(_value, index) != index;
    if (caption)
        caption->SetText(_options.empty() ? "" : _options[index]);
    if (changed)
        OnValueChanged.Raise(index);
}

void Dropdown::OnPointerClick(const PointerEventData & /*event*/) {
    if (!IsUsable() || IsOpen() || _options.empty())
        return;
    OnUsed.Raise();
    Open();
}

void Dropdown::Open() {
    // The overlay fills the canvas, so that a click anywhere else closes the list.
    Node &overlay = Canvas::Of(GetNode())->GetNode().AddChild("DropdownOverlay");
    overlay.Add<UiRect>().Stretch();
    overlay.Add<Button>().OnClick.Add(this, &Dropdown::Close);
    // A control's shade also covers what is below its node, so any other colour would tint the
    // whole list.
    overlay.Require<Button>().shades = {Colors::WHITE, Colors::WHITE, Colors::WHITE};
    _overlay = &overlay;

    Node &list = listTemplate.Instantiate(&overlay);
    for (int index = 0; index < std::ssize(_options); ++index) {
        Node &line = optionTemplate.Instantiate(&list);
        line.SetName("Option" + std::to_string(index));
        line.GetInChildren<Label>()->SetText(_options[index]);
        auto &toggle = line.Require<Toggle>();
        toggle.SetOnQuietly(index == _value);
        toggle.OnValueChanged.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }

    const Rect world = GetRect().WorldRect();
    const Rect own{overlay.ToLocal(world.min), overlay.ToLocal(world.max)};
    auto &rect = list.Require<UiRect>();
    rect.SetSize({own.Size().x, 0});
    // The height must be known now, to choose a side below.
    rect.RebuildLayout();
    // With the overlay's bottom at -360 and the drop-down's at -200, a list 150 high ends at -350
    // and hangs below. One 200 high would reach -400, so it stands on the upper edge.
    const bool fitsBelow = own.min.y - rect.Height() >= overlay.Require<UiRect>().LocalRect().min.y;
    rect.SetPivot({0, fitsBelow ? 1.0F : 0.0F});
    list.SetLocalPosition({own.min.x, fitsBelow ? own.min.y : own.max.y});
}

void Dropdown::Close() {
    // Cleared first, so a call that returns here during the destruction finds nothing to destroy.
    if (Node *overlay = std::exchange(_overlay, nullptr))
        overlay->DestroyImmediate();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

} // namespace lochos
