#pragma once

#include "engine/core/app_static.h"

namespace lochos {

/// Counts the enemies that the player's squad has killed without a break in the fighting.
struct AchivementStandToTheLast {
    static inline AppStatic<int> killsCount;

    static void SetPlayerSquadInFight(bool inFight) {
        if (!inFight)
            *killsCount = 0;
    }
};

} // namespace lochos
