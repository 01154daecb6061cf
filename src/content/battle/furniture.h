#pragma once

#include "engine/scene/node.h"

// What stands on a battlefield. Each function adds one child to a node that is being built, and
// takes its positions in that node's space.

namespace lochos {

struct SOTerrainStatsModifier;

/// 5 by 1. They hurt whoever comes at their points, which face `heading`; from behind they can be
/// passed.
Node &AddStakes(Node &parent, Vec2 position, float heading);
/// 5 by 0.4. It falls at a touch.
Node &AddFence(Node &parent, Vec2 position, float heading);
/// These two break at a touch and give a reward, if a ResetAllDropOnBreakComponents above them has
/// handed them the level's tables.
Node &AddCrate(Node &parent, Vec2 position, float heading);
Node &AddAmphora(Node &parent, Vec2 position, float heading);

/// An unseen zone of one terrain. The caller adds its colliders to the node; they become triggers.
Node &AddTerrainZone(Node &parent, const SOTerrainStatsModifier &terrain);

/// An unseen oval hill, on which soldiers grow from its foot to its flat top. `radii` are those of
/// the foot, and `topShare` is the size of the top as a share of that.
Node &AddHill(Node &parent, Vec2 center, Vec2 radii, float topShare = 0.4F);

} // namespace lochos
