#pragma once

#include "battle/items/tip.h"
#include "content/kit/kit.h"

#include <string>
#include <string_view>
#include <vector>

namespace lochos {

class GameTipsPanel;
class StatsBlock;

/// The scene's popup for descriptions. AddCommonScene makes it.
void AddTipsPanel(Node &parent);

/// Makes an empty node a line of icon, name and value on dark ground, 30 high. A tap explains it.
StatsBlock &MakeStatsRow(Node &node);

/// The pictures of a card, by sprite key, each on a terracotta disc as on a painted cup: a white
/// pictogram as a black figure, a mark of the minimap ("icons/minimap_dot") in the minimap's gold,
/// a painted piece of kit in its own colours, and a skill's own disc or a painted medallion as it
/// is. `disc` is their diameter, 0 for the size that suits a card.
Template Medallions(const std::vector<std::string_view> &pictures, float disc = 0);

/// A card's text key, and its pictures by sprite key, beside the text or above it.
SOTip Card(std::string textKey, const std::vector<std::string_view> &pictures = {},
           SOTip::Directions direction = SOTip::Directions::HORISONTAL);

/// A card that fills its parent. Give it `tips`, or clear `setTipOnStart` and call SetTip.
GameTipsPanel &AddGameTipsPanel(kit::Widget parent, const kit::TextLook &look);

} // namespace lochos
