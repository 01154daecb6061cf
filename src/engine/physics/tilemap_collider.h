#pragma once

#include "engine/physics/collider.h"

namespace lochos {

/// Covers every cell that the Tilemap of its node has filled when the collider is enabled.
class TilemapCollider : public Collider {
public:
    /// Merges a solid collider's cells into outlines, along which bodies slide without catching on
    /// the joints. Otherwise, and always for a trigger, the cells are filled rectangles.
    bool UsedByComposite() const { return _composite; }
    void SetUsedByComposite(bool composite);
    /// How much is cut off the outlines' corners, along each edge, as a share of a cell. At a half,
    /// a staircase of cells becomes one straight diagonal.
    void SetBevel(float share);

    /// Follows a change to the tiles.
    using Collider::Rebuild;

private:
    void AddShapes(ShapeBuilder &shapes) const override;

    bool _composite = true;
    float _bevel = 0;
};

} // namespace lochos
