/*
 * Ties a slot to its soldier and squad, and hands the slot's row on as drawing order.
 */
#include "battle/squad/unit_position.h"

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "battle/unit/unit_animation_controller.h"

namespace lochos {

void UnitPosition::SetUnit(Unit &value) {
    unit = &value;
    animController = value.GetNode().Get<UnitAnimationController>();
}

void UnitPosition::SetSquad(Squad &value) { _squad = &value; }

// Call it after SetUnit, or the row is only stored. Row 1 sorts at -1, above row 2 at -2.
void UnitPosition::SetRowInPhalanx(int row) {
    rowInPhalanx = row;
    if (animController)
        animController->SetSortingOrger(-row);
}

} // namespace lochos
