#pragma once

#include "engine/ui/graphic.h"

#include <span>
#include <vector>

namespace lochos {

/// A thick line through points, counted from the lower left corner of its rectangle. The two halves
/// of its texture cap its two ends.
class UILineRenderer final : public MeshGraphic {
public:
    // After a change to these, call MarkMeshDirty.
    float LineThickness = 2;
    bool UseMargins = false;
    Vec2 Margin;
    /// The points are fractions of the rectangle.
    bool relativeSize = false;

    Sprite MainTexture() const override { return m_Texture; }
    void SetTexture(Sprite texture) { m_Texture = texture; }

    const std::vector<Vec2> &Points() const { return points; }
    void SetPoints(std::initializer_list<Vec2> value) { SetPoints(std::span(value)); }
    void SetPoints(std::span<const Vec2> value);

private:
    void BuildMesh(std::vector<UiQuad> &quads) override;
    /// From the points' space to the node's.
    Affine PointSpace() const;

    Sprite m_Texture;
    std::vector<Vec2> points;
};

} // namespace lochos
