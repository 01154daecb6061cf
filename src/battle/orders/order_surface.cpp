/*
 * Turns a press and its release into one order for a squad. The press records its pointer and
 * world point, and an accepted release ends the hold before the subclass decides what to order in
 * GiveOrder. The subclass then passes target and heading on through Send.
 */
#include "battle/orders/order_surface.h"

#include "battle/orders/squad_controller.h"
#include "battle/squad/squad.h"
#include "engine/input/input.h"
#include "level/flow/game_manager.h"

namespace lochos {

void OrderSurface::OnStart() {
    if (!squad)
        squad = Squad::playerSquadInstance;
}

bool OrderSurface::TakesOrders() const {
    return squad && squad->Controller() && !squad->Charging() &&
           !GameManager::Instance()->GamePaused();
}

void OrderSurface::OnPointerDown(const PointerEventData &event) {
    if (mouseDown || !TakesOrders())
        return;
    mouseDown = true;
    touchId = event.pointerId;
    movePosition = ToWorld(event.position);
}

void OrderSurface::OnPointerUp(const PointerEventData &event) {
    const bool otherFinger =
        event.pointerId != PointerEventData::MOUSE && event.pointerId != touchId;
    if (!mouseDown || otherFinger || !TakesOrders())
        return;
    mouseDown = false;
    GiveOrder(ToWorld(event.position));
}

// A finger that input no longer lists yields the point of the press, so there is a usable position
// until the release arrives.
Vec2 OrderSurface::HeldPoint() const {
    if (touchId == PointerEventData::MOUSE)
        return ToWorld(Input::MousePosition());
    const Touch *finger = Input::FindPointer(touchId);
    return finger ? ToWorld(finger->position) : movePosition;
}

bool OrderSurface::InPhalanx() const {
    return squad->CurrentFormation() == FormationStats::Formations::PHALANX;
}

float OrderSurface::BearingTo(Vec2 point) const {
    return Bearing(squad->PositionsTransform().Position(), point);
}

// Squad and controller must both exist here; during GiveOrder, TakesOrders has just checked them.
void OrderSurface::Send(Vec2 target, float endRotation) const {
    squad->Controller()->MoveToPoint(target);
    squad->Controller()->RotateAfterMoving(endRotation);
}

} // namespace lochos
