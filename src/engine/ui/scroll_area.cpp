/*
 * Keeps one scroll offset, which drag, wheel, fling and Reveal all change through SetOffset, where
 * it is clamped and turned into the content's position and the thumb's anchors. OnLateFrame
 * measures the speed while a drag lasts and lets it run down afterwards. Offsets grow towards the
 * end of the content, so the content moves up on a vertical axis and left on a horizontal one.
 */
#include "engine/ui/scroll_area.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

#include <utility>

namespace lochos {
namespace {

constexpr float WHEEL_STEP = 60;
/// The part of a fling's speed that is left after a second.
constexpr float GLIDE = 0.02F;
// In units per second; a slower fling stops at once, since the decay alone would never reach zero.
constexpr float RESTING_SPEED = 10;
/// How soon the fling's speed follows the finger's, in seconds.
constexpr float SPEED_SMOOTHING = 0.06F;
// As a share of the track, so that the thumb of a very long content can still be grasped.
constexpr float SHORTEST_THUMB = 0.1F;
/// How far beside the thumb's track a press still takes the thumb.
constexpr float THUMB_REACH = 8;

} // namespace

const UiRect &ScrollArea::Viewport() const {
    return content->GetNode().Parent()->Require<UiRect>();
}

float ScrollArea::MaxOffset() const {
    return std::max(Along(content->Size() - Viewport().Size(), axis), 0.0F);
}

void ScrollArea::SetOffset(float offset) {
    _offset = Clamp(offset, 0.0F, MaxOffset());
    Vec2 position = content->AnchoredPosition();
    Along(position, axis) = axis == Axis::Vertical ? _offset : -_offset;
    if (position != content->AnchoredPosition())
        content->SetAnchoredPosition(position);
    if (thumb)
        ShowThumb();
}

void ScrollArea::Reveal(const UiRect &rect) {
    // The rectangles compared below must be up to date first.
    UiRect::RebuildDirtyLayouts();
    const Node &viewport = Viewport().GetNode();
    const Rect view = Viewport().LocalRect();
    const float below = Along(view.min - viewport.ToLocal(rect.WorldRect().min), axis);
    const float above = Along(viewport.ToLocal(rect.WorldRect().max) - view.max, axis);
    // The shift is the way the content must move, positive for up or right. A vertical rectangle
    // that reaches 50 below the view gives 50. If it sticks out at both ends, its top or right
    // edge wins.
    const float shift = above > 0 ? -above : std::max(below, 0.0F);
    _velocity = 0;
    SetOffset(_offset + (axis == Axis::Vertical ? shift : -shift));
}

void ScrollArea::ShowThumb() {
    const float range = MaxOffset();
    if (Node &track = *thumb->GetNode().Parent(); track.IsActive() != (range > 0))
        track.SetActive(range > 0);
    if (range == 0)
        return;
    // The thumb is as long as the visible share. With 500 of content in a view of 300, the range
    // is 200 and the length 0.6; at offset 100 it starts at 0.4 * 100 / 200 = 0.2.
    const float length = std::max(1 - range / Along(content->Size(), axis), SHORTEST_THUMB);
    const float start = (1 - length) * _offset / range;
    if (axis == Axis::Vertical)
        thumb->SetAnchors({0, 1 - start - length}, {1, 1 - start});
    else
        thumb->SetAnchors({start, 0}, {start + length, 1});
}

void ScrollArea::OnLateFrame() {
    if (!content)
        return;
    const float seconds = Time::RealDelta();
    // A frame of 0.015 seconds moves the speed a quarter of the way to the finger's, which evens
    // out jerky input.
    if (_dragging && seconds > 0)
        _velocity = Lerp(_velocity, (_offset - _lastOffset) / seconds, seconds / SPEED_SMOOTHING);
    else
        _velocity = std::abs(_velocity) > RESTING_SPEED ? _velocity * std::pow(GLIDE, seconds) : 0;
    // At rest too, since the content may have grown or shrunk.
    UiRect::RebuildDirtyLayouts();
    SetOffset(_dragging ? _offset : _offset + _velocity * seconds);
    _lastOffset = _offset;
}

void ScrollArea::OnBeginDrag(const PointerEventData &event) {
    _dragging = true;
    _velocity = 0;
    _dragRatio = 1;
    if (!thumb || !thumb->GetNode().IsActiveInHierarchy())
        return;
    const auto &track = thumb->GetNode().Parent()->Require<UiRect>();
    const Rect reach = Padding::All(-THUMB_REACH).Inside(track.LocalRect());
    const float travel = Along(track.Size() - thumb->Size(), axis);
    // The thumb runs against the content, hence the minus, which also tells OnEndDrag to leave no
    // fling. With a range of 200 and a travel of 120, each unit of the pointer scrolls 1.67.
    if (travel > 0 && reach.Contains(ScreenToLocal(track.GetNode(), event.pressPosition)))
        _dragRatio = -MaxOffset() / travel;
}

void ScrollArea::OnDrag(const PointerEventData &event) {
    // Subtracting two converted points leaves the movement in local units, whatever the scale of
    // the canvas.
    const Vec2 move = ScreenToLocal(GetNode(), event.position) -
                      ScreenToLocal(GetNode(), event.position - event.delta);
    SetOffset(_offset + (axis == Axis::Vertical ? move.y : -move.x) * _dragRatio);
}

void ScrollArea::OnEndDrag(const PointerEventData & /*event*/) {
    _dragging = false;
    if (_dragRatio < 0)
        _velocity = 0;
}

void ScrollArea::OnWheel(const PointerEventData &event) {
    _velocity = 0;
    SetOffset(_offset - event.wheel * WHEEL_STEP);
}

} // namespace lochos
