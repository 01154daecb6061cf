#pragma once

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "support/test_app.h"

#include <string_view>

namespace lochos::test {

/// A squad for SpawnSquad. Pieces are named as in tuning/equipment.json.
struct SquadSetup {
    UnitFraction side = UnitFraction::ALLY;
    Vec2 position = {};
    float heading = 0;
    int count = 30;
    FormationStats::Formations formation = FormationStats::Formations::RANKS;
    std::string_view helmet = "helmet_none";
    std::string_view body = "body_none";
    std::string_view shield = "shield_hoplon";
    std::string_view weapon = "weapon_doru";
    /// Makes it Squad::playerSquadInstance.
    bool player = false;
    /// Adds to the squad's node before it wakes.
    Template::Builder dress = {};
};

/// Puts a bare squad, with no AI and no markers, into the running scene; an EmptyStage will do. Its
/// soldiers stand on their slots after the next frame.
Squad &SpawnSquad(const SquadSetup &setup = {});

/// A soldier without a squad.
Unit &SpawnRecruit(Vec2 position);

/// Sends the squad straight to a point, to end facing the way it went. Needs no walk grid.
void MarchTo(Squad &squad, Vec2 point);

/// Marks every soldier of the squad, as the player's touch does.
void Mark(const Squad &squad);

/// Marks the enemy and marches on its centre. Repeated every second, it is all that the AI does.
void Attack(Squad &squad, const Squad &enemy);

} // namespace lochos::test
