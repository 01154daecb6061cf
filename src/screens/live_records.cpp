/*
 * Finds the current progress and squad through their singletons at each call, so that callers need
 * not keep references that may go stale.
 */
#include "screens/live_records.h"

#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/toast.h"

namespace lochos {

PlayerProgress &LiveProgress() { return GameManager::Instance()->Progress(); }

Inventory &PlayerInventory() { return Squad::playerSquadInstance->GetInventory(); }

int PlayerUnitCount() { return Squad::playerSquadInstance->UnitCount(); }

bool CheckFunds(int price, Currency currency) {
    // Only asks: no money is taken here, so a caller that goes on must charge the price itself.
    if (LiveProgress().Score().EnoughtMoney(static_cast<float>(price), currency))
        return true;
    Toast::Instance()->Show(DSPlayerScore::NotEoughtMoveyWarningString(currency));
    return false;
}

} // namespace lochos
