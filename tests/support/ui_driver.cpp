/*
 * Turns a target into a screen point, posts pointer, wheel or text input there, and runs frames so
 * that the App handles it. Search picks the node, FreePoint finds where a press would land, and
 * PointOf throws when there is no such place. Compound gestures come down to Press, MoveTo and
 * Release, which share the last pointer position.
 */
#include "support/ui_driver.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace lochos::test {
namespace {

using Action = PointerInput::Action;

void Post(Action action, UiDriver::Device device, Vec2 point) {
    // Fingers use their enum value as pointer id, 1 and 2, which keeps two drivers' presses apart.
    const int id = device == UiDriver::Device::Mouse ? Input::MOUSE_ID : static_cast<int>(device);
    Input::Post(PointerInput{action, id, point});
}

/// Whether the node has the path's last name, and its parents the others, in order.
bool Matches(const Node &node, std::string_view path) {
    // For "Dialog/Yes" the node must be called "Yes", and then each ancestor is tried against
    // "Dialog". The recursion goes on upwards when a nearer ancestor fits one name but not those
    // before it. Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::size_t slash = path.rfind('/');
    if (node.Name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (const Node *parent = node.Parent(); parent; parent = parent->Parent())
        if (Matches(*parent, path.substr(0, slash)))
            return true;
    return false;
}

Vec2 ScreenPointAt(const Node &node, Vec2 fraction) {
    const Rect rect = node.Require<UiRect>().LocalRect();
    return LocalToScreen(node, rect.min + rect.Size() * fraction);
}

/// A point at which a press lands on the node: its middle if that is free.
std::optional<Vec2> FreePoint(const Node &node) {
    // Brings the canvases up to date first, so that the hit tests do not work on an old layout.
    Canvas::UpdateAll();
    // Tries nine points, the middle first and then along x before y, so a control that is partly
    // covered can still be pressed.
    for (const float y : {0.5F, 0.2F, 0.8F}) {
        for (const float x : {0.5F, 0.2F, 0.8F}) {
            const Vec2 point = ScreenPointAt(node, {x, y});
            const Node *hit =
                Rect{{}, Screen::Size()}.Contains(point) ? Canvas::HitTest(point) : nullptr;
            // A hit on a child counts, such as the label of a button.
            if (hit && hit->IsWithin(node))
                return point;
        }
    }
    return {};
}

// A single group with zero alpha, on the node or on any ancestor, hides it.
bool IsSeen(const Node &node) {
    const auto *group = node.Get<CanvasGroup>();
    return (!group || group->alpha > 0) && (!node.Parent() || IsSeen(*node.Parent()));
}

std::vector<Label *> VisibleLabels() {
    Canvas::UpdateAll();
    std::vector<Label *> labels = Scene::Get().FindComponents<Label>();
    std::erase_if(labels, [](const Label *label) {
        return !label->Enabled() || label->Text().empty() || !IsSeen(label->GetNode());
    });
    return labels;
}

} // namespace

Node *UiDriver::Search(const Target &target) {
    if (target._node)
        return target._node;
    std::vector<Node *> matches;
    for (const UiRect *rect : Scene::Get().FindComponents<UiRect>())
        if (Matches(rect->GetNode(), target._path))
            matches.push_back(&rect->GetNode());
    // Prefers a node in reach, then one that is seen, then the first match. The fallbacks let
    // callers read a covered control, or name it in an error, instead of claiming that it does not
    // exist.
    auto best = std::ranges::find_if(matches,
                                     [](const Node *node) { return FreePoint(*node).has_value(); });
    if (best == matches.end())
        best = std::ranges::find_if(matches, [](const Node *node) { return IsSeen(*node); });
    if (best == matches.end())
        best = matches.begin();
    // With no matches, best is the end iterator and must not be dereferenced.
    return matches.empty() ? nullptr : *best;
}

Node &UiDriver::Find(const Target &target) {
    Node *node = Search(target);
    if (!node)
        throw std::runtime_error("No active interface node is called " + target._path);
    return *node;
}

bool UiDriver::CanReach(const Target &target) {
    const Node *node = Search(target);
    return node && FreePoint(*node);
}

Vec2 UiDriver::PointOf(const Target &target) {
    const Node &node = Find(target);
    if (const auto point = FreePoint(node))
        return *point;
    // Looks up what lies over the middle, only to name it in the error.
    const Node *cover = Canvas::HitTest(ScreenPointAt(node, {0.5F, 0.5F}));
    throw std::runtime_error(node.Path() + " is out of reach; in its place is " +
                             (cover ? cover->Path() : "nothing"));
}

std::string UiDriver::TextOf(const Target &target) {
    const Node &node = Find(target);
    const auto *label = node.GetInChildren<Label>();
    if (!label)
        throw std::runtime_error(node.Path() + " has no label");
    return label->Text();
}

std::vector<std::string> UiDriver::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Label *label : VisibleLabels())
        texts.push_back(label->Text());
    return texts;
}

std::vector<std::string> UiDriver::OverflowingLabels() {
    std::vector<std::string> paths;
    for (const Label *label : VisibleLabels())
        if (label->Overflows())
            paths.push_back(label->GetNode().Path() + ": " + label->Text());
    return paths;
}

void UiDriver::Reveal(const Target &target) {
    const Node *node = Search(target);
    auto *area = node ? node->GetInParents<ScrollArea>() : nullptr;
    // Scrolls only for a node inside the area's content that no press can reach. A missing node is
    // passed over quietly here, since the later PointOf throws for it.
    if (area && node->IsWithin(area->content->GetNode()) && !FreePoint(*node))
        area->Reveal(node->Require<UiRect>());
}

void UiDriver::Click(const Target &target) {
    Reveal(target);
    ClickAt(PointOf(target));
}

void UiDriver::ClickWhenReady(const Target &target, float realSeconds) {
    // After a wait in vain, Click says what is in the way.
    std::ignore = _app.RunUntil([&target] { return CanReach(target); }, realSeconds);
    Click(target);
}

void UiDriver::Drag(const Target &from, const Target &to) {
    Reveal(from);
    const Vec2 start = PointOf(from);
    // Both points are known before the press, so an unreachable end throws without leaving the
    // pointer down. Only the start is scrolled into view; the end must be in reach already.
    DragBetween(start, PointOf(to));
}

void UiDriver::Slide(const Target &slider, float fraction) {
    Reveal(slider);
    const Node &node = Find(slider);
    const Vec2 start = PointOf(slider);
    // The slider's point for the fraction is taken into its local space first, because
    // LocalToScreen starts from there.
    DragBetween(start, LocalToScreen(node, node.ToLocal(node.Require<Slider>().PointAt(fraction))));
}

void UiDriver::Choose(const Target &dropdown, int index) {
    Click(dropdown);
    // The index becomes part of the name: 2 presses "Option2" below the overlay.
    Click("DropdownOverlay/Option" + std::to_string(index));
}

void UiDriver::Type(const Target &field, std::string text) {
    // The click comes first to give the field the focus; the text then arrives as one event.
    Click(field);
    Input::Post(TextInput{std::move(text)});
    _app.Frames();
}

void UiDriver::Wheel(const Target &target, float notches) {
    // The wheel event has no point of its own, so the pointer is moved there first, as the mouse
    // whatever this driver's device is.
    Post(Action::Move, Device::Mouse, PointOf(target));
    Input::Post(WheelInput{notches});
    _app.Frames();
}

void UiDriver::ClickAt(Vec2 point) {
    Press(point);
    Release();
}

void UiDriver::DragBetween(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    Release();
}

void UiDriver::Press(Vec2 point) {
    // Kept because Release lifts at this point and MoveTo starts from it.
    _position = point;
    Post(Action::Down, _device, point);
    _app.Frames();
}

void UiDriver::MoveTo(Vec2 point) {
    constexpr int STEPS = 4;
    for (int step = 1; step <= STEPS; ++step) {
        // From x = 0 to 100 this posts 25, 50, 75 and 100, with a frame after each. The stored
        // position must stay at the start until the loop ends, as each step is measured from it.
        Post(Action::Move, _device, Lerp(_position, point, static_cast<float>(step) / STEPS));
        _app.Frames();
    }
    _position = point;
}

void UiDriver::Release() {
    Post(Action::Up, _device, _position);
    _app.Frames();
}

void UiDriver::CloseMarketHelp() {
    for (const char *help : {"HelpOverview", "HelpMarket", "HelpHospital", "HelpStudies",
                             "HelpTraining", "HelpExchange"})
        if (CanReach(std::string(help) + "/Bar")) {
            // Next is pressed as long as it can be reached, and Done after that. Helps that are
            // not open are skipped, so the call does nothing when there are none.
            while (CanReach(std::string(help) + "/Next"))
                Click(std::string(help) + "/Next");
            Click(std::string(help) + "/Done");
        }
}

} // namespace lochos::test
