#pragma once

#include "engine/core/math.h"

#include <array>
#include <functional>
#include <vector>

namespace lochos {

using CellList = std::vector<Vec2i>;
using CellTest = std::function<bool(Vec2i)>;

inline constexpr int ALL_CORNERS = 15;
/// From a cell to the four that share a side with it.
inline constexpr std::array<Vec2i, 4> STEPS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

/// A block's cells that pass the test, grouped by which of them join side to side.
std::vector<CellList> Regions(const CellTest &test);

/// Which of the four cells around the upper right corner of `cell` pass the test: 1 the cell
/// itself, 2 the one to its right, 4 the one above, 8 the one across the corner.
int CornerMask(Vec2i cell, const CellTest &test);

} // namespace lochos
