#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace lochos {

class Squad;

/// A part of the screen on which the player orders a squad about. It holds one order at a time,
/// from a press to a release, and takes neither while the game is paused or the squad charges: an
/// order that is held by then stays held until a later release.
class OrderSurface : public UiComponent, public PressHandler {
public:
    /// The player's squad when not set.
    Ref<Squad> squad;

    void OnStart() override;
    void OnPointerDown(const PointerEventData &event) final;
    void OnPointerUp(const PointerEventData &event) final;

protected:
    bool IsHeld() const { return mouseDown; }
    /// Where the finger or the mouse that holds the order is now, in the world.
    Vec2 HeldPoint() const;
    bool InPhalanx() const;
    /// The heading from the squad's anchor to a point.
    float BearingTo(Vec2 point) const;
    void Send(Vec2 target, float endRotation) const;

    /// The world point of the press.
    Vec2 movePosition;

private:
    virtual Vec2 ToWorld(Vec2 screenPoint) const = 0;
    virtual void GiveOrder(Vec2 releasePoint) = 0;

    bool TakesOrders() const;

    bool mouseDown = false;
    int touchId = PointerEventData::MOUSE;
};

} // namespace lochos
