#pragma once

#include "content/kit/kit.h"

namespace lochos {

class GameTipsPanel;
class StatsBlock;

/// The scene's popup for descriptions. AddCommonScene makes it.
void AddTipsPanel(Node &parent);

/// Makes an empty node a line of icon, name and value on dark ground, 30 high. A tap explains it.
StatsBlock &MakeStatsRow(Node &node);

/// A card that fills its parent. Give it `tips`, or clear `setTipOnStart` and call SetTip.
GameTipsPanel &AddGameTipsPanel(kit::Widget parent, const kit::TextLook &look);

} // namespace lochos
