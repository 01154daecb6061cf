#pragma once

#include "engine/core/math.h"

#include <array>
#include <span>
#include <vector>

namespace lochos {

/// Twice the area of a polygon; positive when its points run counter-clockwise.
float DoubleArea(std::span<const Vec2> polygon);

/// Cuts a polygon that does not cross itself into triangles.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon);

// In both of these, cell (x, y) is the unit square from (x, y) to (x + 1, y + 1).

/// The corners of each closed border between the cells and their outside, with the cells to the
/// left. Cells that touch only at a corner share a border, so that nothing slips between them.
/// `bevel` is cut off each corner, outer or inner.
std::vector<std::vector<Vec2>> TraceOutlines(std::span<const Vec2i> cells, float bevel = 0);

/// A few rectangles that cover exactly the cells.
std::vector<Rect> MergeIntoRectangles(std::span<const Vec2i> cells);

} // namespace lochos
