#pragma once

#include "engine/ui/pointer.h"

namespace lochos {

class AStack;
class Drag;
class EquipmentStack;

/// A cell or an area that takes pieces, and the source of those that are dragged out of it.
///
/// Every transfer is the same three steps: the source's check, the target's taking, the source's
/// giving up. Money moves within them, so their order matters.
class ADropToMe : public Component, public DropHandler {
public:
    bool canDrop = true;

    /// May the stack leave? `stackForReplacement` would come back in a swap, or is null.
    virtual bool CanGetFromThisIventory(const AStack & /*stack*/,
                                        const AStack * /*stackForReplacement*/) {
        return true;
    }
    /// False refuses the stack.
    virtual bool AddToThisInventory(const AStack &stack) = 0;
    virtual void RemoveFromThisInventory(const AStack &stack) = 0;

    /// How many pieces a dragged stack stands for now: soldiers may have died since it was drawn.
    virtual int CountOnOffer(const EquipmentStack &dragged) const;
    /// Whether `replaced` has somewhere to go here when `taken` leaves.
    virtual bool HasRoomForSwap(const EquipmentStack & /*taken*/,
                                const EquipmentStack & /*replaced*/) const {
        return true;
    }
    /// Gives up `taken` and takes `replaced` for it.
    virtual void Swap(const EquipmentStack &taken, const EquipmentStack &replaced);

    /// Redraws every inventory view of the scene.
    static void RefreshUI();
    static void PlayUiEffectForEquipmant();

    void OnDrop(const PointerEventData &event) final;

protected:
    enum class Outcome {
        /// The piece goes back to its cell.
        Refused,
        /// The piece is destroyed and the views redraw, whether or not anything has moved.
        Ended,
    };

    /// The three steps. The source gives the stack up only when the first two agree.
    Outcome Transfer(ADropToMe &source, const AStack &stack);

private:
    virtual Outcome Receive(const Drag &piece, ADropToMe &source) = 0;
};

/// A target for equipment.
class AEquipmentTarget : public ADropToMe {
private:
    Outcome Receive(const Drag &piece, ADropToMe &source) final;
    /// `offered` has at least one piece.
    virtual Outcome Take(const EquipmentStack &offered, ADropToMe &source) = 0;
};

} // namespace lochos
