/*
 * Turns anchors, pivot, anchored position and size delta into a size and a node position, and runs
 * the layouts that depend on them. The setters store their values and end in Apply, which moves
 * the node and, when the rectangle itself has changed, queues a layout and passes the change down
 * to the child rectangles. A node moved directly is noticed because its position no longer equals
 * _nodePosition, so AdoptNodePosition has to run before Apply replaces the anchor point. Queued
 * layouts wait for RebuildDirtyLayouts.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"

#include <array>
#include <utility>
#include <vector>

namespace lochos {
namespace {

constexpr std::array AXES{Axis::Horizontal, Axis::Vertical};

/// The tops of the layouts that wait to run.
AppStatic<std::vector<Ref<UiRect>>> dirtyLayouts;
/// What a layout changes while it runs is its result, and no reason to run again.
bool layingOut = false;

UiRect *ParentRectOf(const Node &node) {
    return node.Parent() ? node.Parent()->Get<UiRect>() : nullptr;
}

bool HasLayout(const Node &node) { return node.Get<LayoutGroup>() || node.Get<SizeFitter>(); }

} // namespace

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    AdoptNodePosition();
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void UiRect::SetPivot(Vec2 pivot) {
    AdoptNodePosition();
    _pivot = pivot;
    Apply();
}

// With the anchor point at 100 and 20 stored, the node sits at 120. If other code moves it to 150,
// the stored 20 is stale and the answer is 50.
Vec2 UiRect::AnchoredPosition() const {
    const Vec2 position = GetNode().LocalPosition();
    return position == _nodePosition ? _anchoredPosition : position - _anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Apply();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    AdoptNodePosition();
    _sizeDelta = delta;
    for (const Axis axis : AXES)
        NoteGivenSize(axis);
    Apply();
}

void UiRect::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void UiRect::SetSize(Axis axis, float length) {
    DriveSize(axis, length);
    NoteGivenSize(axis);
}

void UiRect::Place(Align place, Vec2 offset, Vec2 size) {
    _anchorMin = _anchorMax = _pivot = FractionOf(place);
    // Marks the node as unmoved. Otherwise AdoptNodePosition, called by SetSizeDelta, would
    // overwrite the new offset with one measured from the old place.
    _nodePosition = GetNode().LocalPosition();
    _anchoredPosition = offset;
    SetSizeDelta(size);
}

void UiRect::Stretch(Vec2 anchorMin, Vec2 anchorMax, Padding margins) {
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _nodePosition = GetNode().LocalPosition();
    // With margins of 10 left and 30 right and a pivot of 0.5, this is 10 - 20 = -10. The width is
    // 40 less than the span, so the left edge lands 10 inside.
    _anchoredPosition = Vec2{margins.left, margins.bottom} - margins.Total() * _pivot;
    SetSizeDelta(-margins.Total());
}

void UiRect::Dock(Align edge, float thickness, Padding margins) {
    const Vec2 side = FractionOf(edge);
    const Axis across = side.x == 0.5F ? Axis::Vertical : Axis::Horizontal;
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Along(anchorMin, across) = Along(anchorMax, across) = Along(side, across);
    // With both anchors on the edge, the margin on the far side reaches across the band.
    const bool low = Along(side, across) == 0;
    // For a band of 50 on the high edge with a margin of 10 there, the low margin becomes -50 - 10
    // = -60. The two add up to -50, which Stretch turns into a size delta of 50.
    if (across == Axis::Vertical)
        (low ? margins.top : margins.bottom) = -thickness - (low ? margins.bottom : margins.top);
    else
        (low ? margins.right : margins.left) = -thickness - (low ? margins.left : margins.right);
    _pivot = side;
    Stretch(anchorMin, anchorMax, margins);
}

Rect UiRect::WorldRect() const { return GetNode().World().Bounds(LocalRect()); }

void UiRect::DriveSize(Axis axis, float length) {
    AdoptNodePosition();
    Along(_sizeDelta, axis) = length - Along(ParentRect().Size() * (_anchorMax - _anchorMin), axis);
    Apply();
}

void UiRect::DriveSpan(Axis axis, float start, float length) {
    AdoptNodePosition();
    Along(_anchorMin, axis) = Along(_anchorMax, axis) = 0;
    Along(_sizeDelta, axis) = length;
    Along(_anchoredPosition, axis) = start + length * Along(_pivot, axis);
    Apply();
}

void UiRect::OnAttach() {
    AdoptNodePosition();
    Apply();
    if (UiRect *parent = ParentRectOf(GetNode()))
        parent->OnChildrenChanged();
}

// The kept pose is solved backwards from Apply: _size still holds the old size, so a piece 100
// wide that stretches over a new parent of 400 gets a delta of -300.
void UiRect::OnParentChanged(bool keptWorldPose) {
    if (keptWorldPose) {
        // The size is kept too: a piece lifted out of the cell it filled must not fill the screen.
        const Rect parent = ParentRect();
        const Vec2 span = parent.Size() * (_anchorMax - _anchorMin);
        _sizeDelta = _size - span;
        _anchoredPosition =
            GetNode().LocalPosition() - (parent.min + parent.Size() * _anchorMin + span * _pivot);
    } else {
        AdoptNodePosition();
    }
    Apply();
}

void UiRect::OnChildrenChanged() {
    if (GetNode().Get<LayoutGroup>())
        MarkLayoutDirty();
}

Rect UiRect::ParentRect() const {
    const UiRect *parent = ParentRectOf(GetNode());
    return parent ? parent->LocalRect() : Rect{};
}

void UiRect::AdoptNodePosition() {
    _anchoredPosition = AnchoredPosition();
    _nodePosition = GetNode().LocalPosition();
}

// Compares the size asked for, not the size in force. Asking for a length that a layout has
// already driven leaves the rectangle unchanged in Apply, yet must still queue a layout.
void UiRect::NoteGivenSize(Axis axis) {
    const bool stretches = Along(_anchorMin, axis) != Along(_anchorMax, axis);
    const float given = stretches ? 0 : std::max(Along(_sizeDelta, axis), 0.0F);
    if (std::exchange(Along(_givenSize, axis), given) != given)
        MarkLayoutDirty();
}

void UiRect::Apply() {
    const Rect parent = ParentRect();
    const Vec2 span = parent.Size() * (_anchorMax - _anchorMin);
    _size = span + _sizeDelta;
    _anchorPoint = parent.min + parent.Size() * _anchorMin + span * _pivot;
    _nodePosition = _anchorPoint + _anchoredPosition;
    GetNode().SetLocalPosition(_nodePosition);

    // Children are placed against LocalRect, so a mere move of the node carries them along and
    // needs no further work.
    if (std::exchange(_appliedRect, LocalRect()) == LocalRect())
        return;
    MarkLayoutDirty();
    for (const Node *child : GetNode().Children()) {
        if (auto *rect = child->Get<UiRect>()) {
            rect->AdoptNodePosition();
            rect->Apply();
        }
    }
}

// Climbs while each parent has a LayoutGroup and queues only the topmost, whose run covers all
// below it. The flag keeps it from being queued twice.
void UiRect::MarkLayoutDirty() {
    if (layingOut)
        return;
    UiRect *top = this;
    for (UiRect *parent = ParentRectOf(GetNode()); parent && parent->GetNode().Get<LayoutGroup>();
         parent = ParentRectOf(parent->GetNode()))
        top = parent;
    if (!top->_layoutDirty && HasLayout(top->GetNode())) {
        top->_layoutDirty = true;
        dirtyLayouts->emplace_back(top);
    }
}

void UiRect::RebuildLayout() {
    // The old value is put back afterwards, so that a rebuild started within another does not end
    // the outer one's protection.
    const bool wasLayingOut = std::exchange(layingOut, true);
    Guarded("while laying out", [this] {
        for (const Axis axis : AXES)
            LayOut(axis);
    });
    layingOut = wasLayingOut;
}

// Entries are skipped when the rectangle is gone or when another rebuild has already cleared its
// flag. MarkLayoutDirty adds nothing during a rebuild, so the list does not grow under the loop.
void UiRect::RebuildDirtyLayouts() {
    for (const Ref<UiRect> &rect : *dirtyLayouts)
        if (rect && rect->_layoutDirty)
            rect->RebuildLayout();
    dirtyLayouts->clear();
}

// Goes from the top down, one axis at a time: a rectangle's own length is settled before its
// children are arranged in it, and the widths of the whole tree before any height.
void UiRect::LayOut(Axis axis) {
    const Node &node = GetNode();
    _layoutDirty = false;
    if (auto *fitter = node.Get<SizeFitter>(); fitter && fitter->Enabled())
        fitter->Fit(axis);
    if (auto *group = node.Get<LayoutGroup>(); group && group->Enabled())
        group->Arrange(axis);
    for (const Node *child : node.Children())
        if (auto *rect = child->Get<UiRect>(); rect)
            rect->LayOut(axis);
}

} // namespace lochos
