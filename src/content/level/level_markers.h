#pragma once

#include "engine/scene/node.h"

namespace lochos {

/// Gives a squad that is being built the arrow that shows its facing.
void AddDirectionArrow(Node &squad);

/// Gives the player's squad its path line, its clearing in the forest and its mark on the minimap.
void AddPlayerMarkers(Node &squad);

/// Flags an exit's node on the minimap.
void AddExitMarkers(Node &exit);

} // namespace lochos
