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

} // namespace lochos
