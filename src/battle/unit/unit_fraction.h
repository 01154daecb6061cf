#pragma once

#include "battle/layers.h"

namespace lochos {

/// The side of a squad and of its soldiers.
enum class UnitFraction { ALLY, ENEMY, NEUTRAL };

/// The layer on which a side's soldiers stand.
constexpr Layer LayerOf(UnitFraction fraction) {
    return fraction == UnitFraction::ALLY    ? Layers::ALLY
           : fraction == UnitFraction::ENEMY ? Layers::ENEMY
                                             : Layers::NEUTRAL;
}

} // namespace lochos
