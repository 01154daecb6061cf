/*
 * Asks for the game manager at each call; the defaults are static, so that the returned reference
 * stays valid.
 */
#include "battle/unit/battle_look.h"

#include "level/flow/game_manager.h"

namespace lochos {

const GraphixSettings &BattleLook() {
    static const GraphixSettings DEFAULTS;
    const GameManager *game = GameManager::Instance();
    return game ? game->GetSettings().graphixSettings : DEFAULTS;
}

} // namespace lochos
