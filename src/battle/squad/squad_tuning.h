#pragma once

#include "battle/stats/unit_stats.h"

namespace lochos {

/// The numbers of a Squad that its template sets.
struct SquadTuning {
    /// Of every soldier, before equipment, formation and modifiers.
    UnitStats unitStats;
    int fullSquadUnitCount = 30;
    /// Slots in a row.
    int squadLength = 10;
    /// Soldiers farther than this from the centre are stragglers, and do not move it.
    float distanceToCenterSquad = 10;
    /// Bounds of the anchor's turning speed, in degrees a second.
    float maxRotationSpeed = 50;
    float minRotationSpeed = 5;
    float rotationAcuracy = 5;
    float positionAcuracy = 0.1F;
    float delayToGetOutOfTheFight = 1;
    /// How near the centre a marked recruit must be to join.
    float distanceToUnionWithSquad = 0;

    static void Fields(auto &self, auto &field) {
        field("unitStats", self.unitStats);
        field("fullSquadUnitCount", self.fullSquadUnitCount);
        field("squadLength", self.squadLength);
        field("distanceToCenterSquad", self.distanceToCenterSquad);
        field("maxRotationSpeed", self.maxRotationSpeed);
        field("minRotationSpeed", self.minRotationSpeed);
        field("rotationAcuracy", self.rotationAcuracy);
        field("positionAcuracy", self.positionAcuracy);
        field("delayToGetOutOfTheFight", self.delayToGetOutOfTheFight);
        field("distanceToUnionWithSquad", self.distanceToUnionWithSquad);
    }
};

} // namespace lochos
