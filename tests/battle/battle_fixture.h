#pragma once

#include "battle/items/equipment.h"
#include "battle/terrain/droping_items_manager.h"
#include "engine/physics/collider.h"
#include "support/battle_stage.h"
#include "support/test_items.h"

#include <gtest/gtest.h>

namespace lochos::test {

inline constexpr auto RANKS = FormationStats::Formations::RANKS;
inline constexpr auto PHALANX = FormationStats::Formations::PHALANX;
inline constexpr auto RISEDSHIELDS = FormationStats::Formations::RISEDSHIELDS;
inline constexpr auto ENEMY = UnitFraction::ENEMY;

inline int DroppedCount() { return DropingItemsManager::DroppedItemsContainer().ChildCount(); }

inline void AddWall(Vec2 center, Vec2 size) {
    Node &wall = Node::Create("Wall");
    wall.SetLayer(Layers::WALL);
    wall.SetPosition(center);
    wall.Add<BoxCollider>(size);
}

/// About what the charge skill gives.
inline UnitStatsModifier ChargeModifier() {
    UnitStatsModifier modifier;
    modifier.speed.value = 0.6F;
    modifier.acceleration.value = 1;
    modifier.chargeImpact = {UnitStatsModifier::Modifyer::ValueType::ADD, 0.5F};
    return modifier;
}

/// An empty field.
class BattleFixture : public testing::Test {
protected:
    /// A squad that stands on its slots.
    Squad &Muster(const SquadSetup &setup = {}) {
        Squad &squad = SpawnSquad(setup);
        app.Frames(2);
        return squad;
    }
    /// The only soldier of a new squad, standing exactly at `setup.position`.
    Unit &Soldier(SquadSetup setup = {}) {
        setup.count = 1;
        Squad &squad = Muster(setup);
        Unit &unit = *squad.Units().front();
        unit.GetNode().SetPosition(setup.position);
        unit.TargetMovePositionObject->GetNode().SetPosition(setup.position);
        return unit;
    }

    TestApp app{EmptyStage()};
};

} // namespace lochos::test
