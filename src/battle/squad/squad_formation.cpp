/*
 * Decides which formation the squad may take and turns the order of its slot list into places
 * under the anchor. An entry's index gives its row and column, and a short last row is centred, so
 * whatever reorders the list has to reckon with that indent. Changes of formation, deaths and
 * turns about all end in ReformSquad, which removes a slot if asked, lays out the rest and then
 * raises OnReformSquad.
 */
#include "battle/squad/squad.h"

#include "battle/orders/player_squad_controller.h"
#include "data/text/localized_strings.h"
#include "engine/core/random.h"
#include "ui/dialogs/toast.h"

#include <algorithm>
#include <utility>

namespace lochos {

namespace {

using enum FormationStats::Formations;

/// How far a slot may stray from its place, along each axis, outside the phalanx.
constexpr float SLOT_JITTER = 0.5F;

/// The last row of a formation, which alone may be short, and then stands in the middle.
struct LastRow {
    // The members initialise in the order they are declared, each from the one before. With 23
    // slots in rows of 10, row is 2, length 3 and indent 3.
    LastRow(int slots, int rowLength)
        : row((slots - 1) / rowLength), length(slots - row * rowLength),
          indent((rowLength - length) / 2) {}

    int row;
    int length;
    /// The columns left free before its first slot.
    int indent;
};

} // namespace

// RANKS is never refused, so SetProp can fall back on it whatever the squad carries.
const std::string *Squad::RefusalOf(FormationStats::Formations wanted) const {
    if (wanted == RISEDSHIELDS && inventory.Shield()->equipmentStats.empty)
        return &LocalizedStrings::toast_cant_reform_shields_without_shields();
    if (wanted != PHALANX)
        return nullptr;
    const EquipmentStats &weapon = inventory.Weapon()->equipmentStats;
    if (!weapon.canReformToFhalanx)
        return &LocalizedStrings::toast_cant_reform_phalanx_with_this_weapon();
    if (!weapon.canReformToPhalanxInFight && inFight)
        return &LocalizedStrings::toast_cant_reform_phalanx_in_fight_with_this_weapon();
    return nullptr;
}

void Squad::SetCurrentFormation(FormationStats::Formations value) {
    const FormationStats::Formations old = formation;
    const std::string *refusal = RefusalOf(value);
    if (!refusal)
        formation = value;
    else if (IsPlayerSquad() && Toast::Instance())
        Toast::Instance()->Show(*refusal, Toast::ToastLifetime::MEDIUM);

    // Set before CalcSpeed, which works from stats that include the formation.
    currentFormationModifyers = FormationStats::Of(formation);
    CalcSpeed();
    // A refused change leaves the men where they stand. The first frame asks for the formation the
    // squad already has, and lays them out even so.
    if (!refusal || value == old)
        ReformSquad(flipRotation);
    if (formation != old)
        OnFormationChanged.Raise(currentFormationModifyers);

    if (formation == PHALANX && IsPlayerSquad() && PlayerSquadController::Instance())
        PlayerSquadController::Instance()->DeselectEnemyes();
}

void Squad::SetProp(const EquipmentStack &newEquipment) {
    CalcSpeed();
    const EquipmentStats &piece = newEquipment.equipmentStats;
    const bool lostRaisedShield = formation == RISEDSHIELDS &&
                                  piece.type == EquipmentStats::TypeOfEquipment::SHIELD &&
                                  piece.empty;
    if (lostRaisedShield || !inventory.Weapon()->equipmentStats.canReformToFhalanx)
        SetCurrentFormation(RANKS);
}

void Squad::ReformSquad(bool flipped, UnitPosition *objToRemove) {
    const auto entry = objToRemove
                           ? std::ranges::find(unitPositions, objToRemove, &Ref<UnitPosition>::Get)
                           : unitPositions.end();
    // Another squad's slot is not this one's to take away.
    if (entry != unitPositions.end()) {
        const auto index = static_cast<int>(entry - unitPositions.begin());
        // Outside the phalanx, erasing the entry moves every later man up one index, across rows.
        // A phalanx first passes the gap back along its file, so the full rows keep their columns.
        const int hole = formation == PHALANX ? CloseFile(index) : index;
        unitPositions.erase(unitPositions.begin() + hole);
        objToRemove->GetNode().Destroy();
    }
    LayOutSlots(flipped);
    OnReformSquad.Raise(formation);
}

// With 23 slots in rows of 10, a hole at 4 is filled from 14, and 14 from 21, the last row's place
// 4 - 3 = 1. Entry 21 is then a duplicate for the caller to erase. Columns beyond the short row
// draw on its nearest end man, and a hole already in the last row is returned as it is.
int Squad::CloseFile(int hole) {
    const LastRow last(UnitCount(), squadLength);
    const int column = hole % squadLength;
    for (int row = hole / squadLength + 1; row <= last.row; ++row) {
        const int place =
            row < last.row ? column : std::clamp(column - last.indent, 0, last.length - 1);
        const int behind = row * squadLength + place;
        unitPositions[hole] = unitPositions[behind];
        hole = behind;
    }
    return hole;
}

void Squad::LayOutSlots(bool flipped) {
    const LastRow last(UnitCount(), squadLength);
    const float firstColumn = static_cast<float>(1 - squadLength) / 2;
    for (int i = 0; i < UnitCount(); ++i) {
        const int column = i % squadLength;
        const int row = i / squadLength;
        const int indent = row == last.row ? last.indent : 0;
        // Rows of 10 run from -4.5 to 4.5 across. The front row lies at 1, or at -1 when flipped,
        // as the anchor itself does not turn about.
        Vec2 place{firstColumn + static_cast<float>(column + indent),
                   static_cast<float>(flipped ? row - 1 : 1 - row)};
        if (formation != PHALANX)
            place += Vec2{Random::Shared().Value(), Random::Shared().Value()} * SLOT_JITTER;

        UnitPosition &slot = *unitPositions[i];
        slot.GetNode().SetLocalPosition(place);
        slot.PositionInArray = {column, row};
        slot.SetRowInPhalanx(row + 1);
    }
}

// Moving may pass the same value frame after frame, and a second reversal would undo the first.
void Squad::SetFlipRotation(bool value) {
    if (std::exchange(flipRotation, value) != value)
        FlipPhalanx();
}

// Reverses every file, so that each man keeps his ground while the rear rank becomes the front.
void Squad::FlipPhalanx() {
    const LastRow last(UnitCount(), squadLength);
    for (int column = 0; column < squadLength; ++column) {
        const auto slotIn = [&](int row) -> Ref<UnitPosition> & {
            return unitPositions[row * squadLength + column - (row == last.row ? last.indent : 0)];
        };
        // A file outside the short row ends one row earlier. With 23 slots in rows of 10, column 4
        // swaps entries 4 and 21, but column 0 swaps 0 and 10.
        const bool reachesLastRow = column >= last.indent && column < last.indent + last.length;
        for (int front = 0, rear = reachesLastRow ? last.row : last.row - 1; front < rear;
             ++front, --rear)
            std::swap(slotIn(front), slotIn(rear));
    }
    ReformSquad(flipRotation);
}

} // namespace lochos
