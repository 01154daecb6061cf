#pragma once

#include "engine/scene/node.h"

#include <string>

namespace lochos {

class AllowedEquipmantPanel;
class ScorePanel;

/// A row of the player's gold, silver and experience ("Gold", "Silver", "Experience"), 44 high. It
/// follows the real amounts, in real time.
ScorePanel &AddScorePanel(Node &parent, std::string name, float amountWidth = 140);

/// A grid of every kind of equipment, with the unknown kinds faded. Give it a width: it fits as
/// many columns as there is room for.
AllowedEquipmantPanel &AddAllowedEquipmentPanel(Node &parent, std::string name,
                                                float iconSize = 64);

} // namespace lochos
