#pragma once

#include "engine/scene/node.h"

// A component takes pointer events by deriving from these interfaces. Its node is then hit anywhere
// in its rectangle, with or without a picture. An event goes to the topmost node that is hit or,
// when that has no enabled handler for it, to the nearest parent that has. Each finger and the
// mouse is followed on its own.

namespace lochos {

/// The state of one finger or of the mouse.
struct PointerEventData {
    static constexpr int MOUSE = -1;

    /// The finger's id, or MOUSE.
    int pointerId = MOUSE;
    /// In pixels from the lower left corner of the screen.
    Vec2 position;
    Vec2 pressPosition;
    /// The move since the last event, in pixels.
    Vec2 delta;
    /// Notches of the wheel, positive away from the player.
    float wheel = 0;
    /// The topmost node under the pointer.
    Ref<Node> hit;
    /// The node being dragged; in a drop, what was dropped.
    Ref<Node> dragged;
};

/// What all the interfaces below have in common.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
};

/// Whether an enabled component of the node is a `Handler`.
template <class Handler> bool HasLiveHandler(const Node &node) {
    bool found = false;
    node.ForEach<Handler>([&found](const Handler &handler) {
        found |= dynamic_cast<const Component &>(handler).IsActiveAndEnabled();
    });
    return found;
}

class PressHandler : public virtual PointerTarget {
public:
    virtual void OnPointerDown(const PointerEventData & /*event*/) {}
    /// Comes wherever the press ends, and also when a parent takes it over as a drag.
    virtual void OnPointerUp(const PointerEventData & /*event*/) {}
};

class ClickHandler : public virtual PointerTarget {
public:
    /// Pressed and released on this node with no drag begun. Follows OnPointerUp.
    virtual void OnPointerClick(const PointerEventData &event) = 0;
};

class DragHandler : public virtual PointerTarget {
public:
    /// The press has moved far enough to be no tap.
    virtual void OnBeginDrag(const PointerEventData & /*event*/) {}
    virtual void OnDrag(const PointerEventData &event) = 0;
    /// Follows OnPointerUp and the target's OnDrop.
    virtual void OnEndDrag(const PointerEventData & /*event*/) {}
};

class DropHandler : public virtual PointerTarget {
public:
    /// A drag of `event.dragged` ended over this node.
    virtual void OnDrop(const PointerEventData &event) = 0;
};

class HoverHandler : public virtual PointerTarget {
public:
    virtual void OnPointerEnter(const PointerEventData &event) = 0;
    virtual void OnPointerExit(const PointerEventData &event) = 0;
};

class WheelHandler : public virtual PointerTarget {
public:
    virtual void OnWheel(const PointerEventData &event) = 0;
};

} // namespace lochos
