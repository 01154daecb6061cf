#pragma once

#include "engine/scene/node.h"

#include <string>

namespace lochos {

class AllowedEquipmantPanel;
class Label;
class ScorePanel;

/// One currency: its icon on a pill, and the label for the amount, which is returned.
Label &AddAmount(Node &parent, std::string name, std::string_view icon, float width);

/// A row of the player's gold, silver and experience ("Gold", "Silver", "Experience"), 44 high. It
/// follows the real amounts, in real time.
ScorePanel &AddScorePanel(Node &parent, std::string name, float amountWidth = 140);

/// A grid of every kind of equipment, with the unknown kinds faded. Give it a width: it fits as
/// many columns as there is room for.
AllowedEquipmantPanel &AddAllowedEquipmentPanel(Node &parent, std::string name,
                                                float iconSize = 64);

} // namespace lochos
