#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

#include <functional>
#include <memory>
#include <string_view>

namespace lochos {

class AStack;
class Label;

/// The picture of one stack. The player drags it from its cell to a drop target, or taps it to read
/// about it. Its node needs an Image and a CanvasGroup.
///
/// Only one piece is carried at a time, so no stack is ever on its way to two places.
class Drag : public UiComponent, public DragHandler, public ClickHandler {
public:
    /// Asked on every click; false withholds the tip.
    std::function<bool(Drag &)> BeforeClick;
    /// Optional. Its parent is the badge that it stands on.
    Ref<Label> countText;
    bool CanDrag = true;

    /// The piece that rests in a cell, or null.
    static Drag *In(const Node &cell);

    virtual std::shared_ptr<AStack> Stack() const = 0;
    /// Throws for a stack of another kind, or none. Does not redraw.
    virtual void SetStack(std::shared_ptr<AStack> stack) = 0;
    /// Redraws the piece from its stack. Throws for the kinds that only their views draw.
    virtual void Present();
    /// Tells the player why the piece stays.
    virtual void OnCantDrag();

    /// The cell that it left when its drag began.
    Node *OldParent() const { return _oldParent; }
    bool CanCallClick() const { return canCallClick; }
    bool IsCarriedBy(const PointerEventData &pointer) const {
        return _carried == this && _carrier == pointer.pointerId;
    }
    /// An empty text hides the badge.
    void ShowCount(std::string_view text) const;
    /// Fits it into its parent.
    void Seat() const;

    void OnBeginDrag(const PointerEventData &event) override;
    void OnDrag(const PointerEventData &event) override;
    void OnEndDrag(const PointerEventData &event) override;
    void OnPointerClick(const PointerEventData &event) override;

private:
    static inline Ref<Drag> _carried;

    Ref<Node> _oldParent;
    int _carrier = 0;
    bool canCallClick = true;
};

} // namespace lochos
