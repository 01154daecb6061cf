#pragma once

#include "engine/scene/node.h"

namespace lochos {

/// Gives a squad that is being built the arrow that shows its facing.
void AddDirectionArrow(Node &squad);

/// Gives the player's squad, which has its arrow, a path line, a clearing in the forest and a mark
/// on the minimap.
void AddPlayerMarkers(Node &squad);

/// Flags an exit's node on the minimap.
void AddExitMarkers(Node &exit);

/// Marks a node's place on the minimap with a gold dot, for a training card to point at.
void AddMinimapSpot(Node &node);

} // namespace lochos
