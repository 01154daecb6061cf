#pragma once

#include "level/ground/walk_grid.h"

#include <stop_token>
#include <vector>

namespace lochos {

/// The cells of a shortest way from `start` to `finish`, both included, found by spreading a wave
/// from the start. The wave steps diagonally only onto cells that touch no wall. Empty when either
/// end is blocked or outside the grid, when there is no way, and when `cancel` is set meanwhile.
/// Any thread may call it.
std::vector<Vec2> LeeSearch(const WalkGrid &grid, Vec2i start, Vec2i finish,
                            const std::stop_token &cancel = {});

} // namespace lochos
