/*
 * Turns the state of the pointers into calls of handlers. A press lives in _presses from Began
 * until Ended or Canceled and goes through Begin, Move and End, which keep its progress in the
 * Press. A hit test finds the topmost node, Nearest climbs from it to one with a live handler, and
 * Send calls the handlers there. Hover and wheel follow after all presses and use the mouse
 * position alone.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

namespace lochos {
namespace {

/// How far a press must move to become a drag, as a part of the screen's height.
constexpr float DRAG_THRESHOLD = 8 / Canvas::REFERENCE_SIZE.y;

// Begin copies the finger's id into the event unchanged, so both constants must agree for handlers
// to recognise the mouse.
static_assert(PointerEventData::MOUSE == Input::MOUSE_ID);

/// The node or its nearest parent that has one of the handlers.
template <class... Handlers> Node *Nearest(Node *node) {
    while (node && !(HasLiveHandler<Handlers>(*node) || ...))
        node = node->Parent();
    return node;
}

enum class To { Enabled, All };

template <class Handler>
void Send(const Node *node, void (Handler::*method)(const PointerEventData &),
          const PointerEventData &event, To to = To::Enabled) {
    // Callers pass on what Nearest found without checking it, so null simply means that nobody is
    // told.
    if (!node)
        return;
    node->ForEach<Handler>([&](Handler &handler) {
        if (to == To::All || dynamic_cast<Component &>(handler).IsActiveAndEnabled())
            Guarded("in a pointer event", [&] { (handler.*method)(event); });
    });
}

} // namespace

void PointerRouter::Deliver() {
    for (const Touch &touch : Input::Pointers()) {
        auto press = std::ranges::find(_presses, touch.fingerId,
                                       [](const Press &held) { return held.event.pointerId; });
        if (touch.phase == TouchPhase::Began) {
            // A Began for an id that is still held reuses its entry, which Begin resets, so there
            // is one press to an id.
            Begin(press == _presses.end() ? _presses.emplace_back() : *press, touch);
        } else if (press != _presses.end()) {
            // The last event moves the press too, so End tests the place of release, and a drag
            // can still begin with that move.
            Move(*press, touch.position);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                End(*press, touch.phase == TouchPhase::Canceled);
                _presses.erase(press);
            }
        }
    }
    DeliverHoverAndWheel();
}

void PointerRouter::Begin(Press &press, const Touch &touch) {
    press = {};
    PointerEventData &event = press.event;
    event.pointerId = touch.fingerId;
    event.position = event.pressPosition = touch.position;
    event.hit = Canvas::HitTest(touch.position);
    press.pressed = Nearest<PressHandler, ClickHandler>(event.hit);
    press.draggable = Nearest<DragHandler>(event.hit);
    Send(press.pressed, &PressHandler::OnPointerDown, event);
}

void PointerRouter::Move(Press &press, Vec2 position) {
    PointerEventData &event = press.event;
    event.delta = position - std::exchange(event.position, position);
    // Without anything to drag, the hit node stays that of the press until End tests again.
    if (event.delta == Vec2{} || !press.draggable)
        return;
    event.hit = Canvas::HitTest(position);
    if (!press.dragging) {
        // The threshold grows with the screen: at twice the reference height it is 16 pixels.
        if (Distance(event.pressPosition, position) < DRAG_THRESHOLD * Screen::Size().y)
            return;
        press.dragging = true;
        event.dragged = press.draggable;
        // The first drag event covers the whole way from the press, so the distance below the
        // threshold is not lost.
        event.delta = position - event.pressPosition;
        // A drag by another node takes the press away: the pressed node gets its OnPointerUp now,
        // and clearing it keeps End from sending a second one. A node that drags itself stays
        // pressed until the end.
        if (press.pressed != press.draggable)
            Send(std::exchange(press.pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::End(Press &press, bool canceled) {
    PointerEventData &event = press.event;
    // With no hit, a canceled press finds no node to click and none to drop on.
    event.hit = canceled ? nullptr : Canvas::HitTest(event.position);
    // Comparing handling nodes instead of hit nodes lets a press slide between two children of one
    // button and still click.
    const bool clicked =
        !press.dragging && Nearest<PressHandler, ClickHandler>(event.hit) == press.pressed;
    Send(press.pressed, &PressHandler::OnPointerUp, event);
    if (clicked)
        Send(press.pressed, &ClickHandler::OnPointerClick, event);
    if (event.dragged)
        Send(Nearest<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    // What was switched off in mid-drag must still learn that the drag is over.
    Send(event.dragged, &DragHandler::OnEndDrag, event, To::All);
}

void PointerRouter::DeliverHoverAndWheel() {
    PointerEventData event;
    event.position = Input::MousePosition();
    event.wheel = Input::Wheel();
    // If the mouse neither hovers nor scrolls, the hit stays empty, and a node that was hovered
    // gets its exit below.
    if (Input::MouseHovers() || event.wheel != 0)
        event.hit = Canvas::HitTest(event.position);

    // Moving between children of the same hover node changes nothing here, so it gets no exit and
    // enter in between.
    if (Node *hovered = Nearest<HoverHandler>(event.hit); hovered != _hovered) {
        Send(std::exchange(_hovered, hovered), &HoverHandler::OnPointerExit, event);
        Send(_hovered, &HoverHandler::OnPointerEnter, event);
    }
    if (event.wheel != 0)
        Send(Nearest<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
}

} // namespace lochos
