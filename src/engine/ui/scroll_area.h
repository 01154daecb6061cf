#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace lochos {

/// Slides a content that is larger than its parent, the viewport, by drag, fling and wheel.
class ScrollArea final : public UiComponent, public DragHandler, public WheelHandler {
public:
    /// Anchored and pivoted at the upper left of the viewport, which should carry a ClipMask.
    Ref<UiRect> content;
    Axis axis = Axis::Vertical;
    /// Optional: shows the visible part within its parent, which is hidden when everything fits.
    Ref<UiRect> thumb;

    /// How far the content has moved from its start, and how far it can.
    float Offset() const { return _offset; }
    float MaxOffset() const;
    void SetOffset(float offset);
    /// Scrolls no further than it takes to bring a rectangle of the content into view.
    void Reveal(const UiRect &rect);

    void OnLateFrame() override;
    void OnBeginDrag(const PointerEventData &event) override;
    void OnDrag(const PointerEventData &event) override;
    void OnEndDrag(const PointerEventData &event) override;
    void OnWheel(const PointerEventData &event) override;

private:
    const UiRect &Viewport() const;
    void ShowThumb();

    float _offset = 0;
    float _lastOffset = 0;
    float _velocity = 0;
    /// Offset for each unit that the pointer moves: a drag of the thumb differs from the content's.
    float _dragRatio = 1;
    bool _dragging = false;
};

} // namespace lochos
