#pragma once

#include "play/players/scripted_player.h"

namespace lochos::test {

/// Takes the training or declines it, starts a new game and plays so many levels, or until one is
/// not won.
std::vector<LevelRecord> PlayCampaign(WholeGame &game, ScriptedPlayer &player, int levels);

} // namespace lochos::test
