#pragma once

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"

namespace lochos {

/// The rectangle of an interface node, in canvas units with y up.
///
/// Two anchors, in fractions of the parent's rectangle, tie it to its parent. Where they coincide
/// the rectangle has a size of its own; where they differ it stretches with the parent. The node
/// sits at the rectangle's pivot: placing the rectangle moves the node, and moving the node moves
/// the rectangle. Every answer is right at once, awake or not, except that layouts wait for the end
/// of the frame unless RebuildLayout is called. A new rectangle is centred and has no size.
class UiRect final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    /// Keeps the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);

    /// In fractions of this rectangle.
    Vec2 Pivot() const { return _pivot; }
    /// Keeps the anchored position, so the edges move.
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the span of the anchors: the whole size where they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// Keeps the anchors. In a layout this is the size asked for, and 0 leaves it to the content.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);

    /// Puts anchors and pivot at one place of the parent, and the pivot `offset` away from there.
    void Place(Align place, Vec2 offset, Vec2 size);
    /// Fills the parent but for the margins.
    void Stretch(Padding margins = {}) { Stretch({0, 0}, {1, 1}, margins); }
    /// Fills the part of the parent between two anchors but for the margins.
    void Stretch(Vec2 anchorMin, Vec2 anchorMax, Padding margins = {});
    /// Becomes a band along the parent's Top, Bottom, Left or Right edge, within the margins.
    void Dock(Align edge, float thickness, Padding margins = {});

    /// The edges in the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_pivot * _size, (Vec2{1, 1} - _pivot) * _size}; }
    /// The upright box around the rectangle in the world.
    Rect WorldRect() const;

    /// Lays out this rectangle and all below it now, even on a node that is switched off.
    void RebuildLayout();
    /// Has the layouts that depend on this node run again before the next hit test or drawing.
    void MarkLayoutDirty();
    /// Runs every layout that waits. The engine does so each frame.
    static void RebuildDirtyLayouts();

    // For layouts

    /// The size that was last asked for on an axis; 0 when there is none or the rectangle
    /// stretches.
    float GivenSize(Axis axis) const { return Along(_givenSize, axis); }
    /// Sets the length on an axis and leaves GivenSize as it is.
    void DriveSize(Axis axis, float length);
    /// Ties the rectangle to its parent's lower left corner, and sets its span from there.
    void DriveSpan(Axis axis, float start, float length);

    void OnAttach() override;
    void OnParentChanged(bool keptWorldPose) override;
    void OnChildrenChanged() override;

private:
    Rect ParentRect() const;
    void AdoptNodePosition();
    void NoteGivenSize(Axis axis);
    void Apply();
    void LayOut(Axis axis);

    Vec2 _anchorMin{0.5F, 0.5F};
    Vec2 _anchorMax{0.5F, 0.5F};
    Vec2 _pivot{0.5F, 0.5F};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _givenSize;

    // What Apply last worked out.
    Vec2 _size;
    Vec2 _anchorPoint;
    Vec2 _nodePosition;
    Rect _appliedRect;

    bool _layoutDirty = false;
};

/// The base of components that need a rectangle: adding one gives the node a UiRect if it has none.
class UiComponent : public Component {
public:
    UiRect &GetRect() const { return *_rect; }

    void OnAttach() override {
        _rect = &GetNode().GetOrAdd<UiRect>();
        _rect->MarkLayoutDirty();
    }

private:
    Ref<UiRect> _rect;
};

} // namespace lochos
