#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

#include <span>
#include <vector>

namespace lochos {

/// A line with smooth edges through points of the world; the node's own place does not matter.
/// A line that ends where it began is closed without a seam. It starts on SortingLayer::Marker.
class LineRenderer final : public Drawable {
public:
    LineRenderer() { SetSortingLayer(SortingLayer::Marker); }

    std::span<const Vec2> Positions() const { return _points; }
    void SetPositions(std::span<const Vec2> value) { _points.assign(value.begin(), value.end()); }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    /// Drops points from the end, or adds some at the origin. Under two, nothing is drawn.
    void SetPositionCount(int count) { _points.resize(count); }
    void SetPosition(int index, Vec2 point) { _points.at(index) = point; }

    /// In world units.
    float Width() const { return _width; }
    void SetWidth(float value) { _width = value; }
    Color GetColor() const { return _color; }
    void SetColor(Color value) { _color = value; }

    void Draw(DrawList &list) override;

private:
    std::vector<Vec2> _points;
    float _width = 0.1F;
    Color _color;

    // Kept between frames, to allocate nothing.
    std::vector<Vec2> _path;
    std::vector<Vertex> _corners;
    std::vector<int> _triangles;
};

} // namespace lochos
