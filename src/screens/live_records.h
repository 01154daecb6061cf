#pragma once

#include "data/progress/currency.h"

namespace lochos {

class Inventory;
class PlayerProgress;

// What the screens work on. They ask at the moment of use, as a load or a reset may come between.

PlayerProgress &LiveProgress();
/// These two throw when there is no player squad.
Inventory &PlayerInventory();
int PlayerUnitCount();

/// Whether the player has so much. If not, a toast says so.
bool CheckFunds(int price, Currency currency);

} // namespace lochos
