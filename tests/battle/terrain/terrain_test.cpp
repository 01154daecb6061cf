/*
 * Places terrain in the battle world and watches what it does to soldiers: forests, a hill,
 * stakes, crates and a marker that kills. Terrain is built from a template in the same way as
 * level content, and squads are then marched through it or stood in it. Effects that rely on
 * contact are read only after some frames have run.
 */
#include "../battle_fixture.h"

#include "battle/stats/terrain_modifier.h"
#include "battle/terrain/drop_on_break.h"
#include "battle/terrain/durabilityable.h"
#include "battle/terrain/obstacles.h"
#include "content/battle/furniture.h"
#include "engine/render/sprite_renderer.h"

namespace lochos::test {
namespace {

class Field : public BattleFixture {
protected:
    static Node &Build(const Template::Builder &build) {
        return Template("Field", build).Instantiate();
    }
    // Takes the centre first, whereas the collider takes the size first.
    static Node &Forest(Vec2 center, Vec2 size) {
        return Build([=](Node &node) {
            AddTerrainZone(node, SOTerrainStatsModifier::Load("forest"))
                .Add<BoxCollider>(size, center);
        });
    }
};

TEST_F(Field, AForestSlowsAndHidesASquadWhileItIsInside) {
    Forest({0, 20}, {40, 14});
    Squad &squad = Muster();
    const float speed = squad.CurrentSpeed();
    MarchTo(squad, {0, 40});

    // The forest reaches from y = 13 to 27, so the squad enters it and leaves it again on the way
    // to 40.
    ASSERT_TRUE(app.RunUntil([&] { return squad.Hiding(); }));
    EXPECT_LT(squad.CurrentSpeed(), speed);
    ASSERT_TRUE(app.RunUntil([&] { return !squad.Hiding(); }));
    EXPECT_GT(squad.CenterSquad().y, 25);
    EXPECT_FLOAT_EQ(squad.CurrentSpeed(), speed);
}

TEST_F(Field, MenInAZoneThatHasGoneAreNotCountedIntoTheNext) {
    Squad &squad = Muster({.formation = PHALANX});
    for (int level = 0; level < 3; ++level) {
        // The strip is half a unit wide and covers just the leftmost file at x = -4.5, three men
        // of thirty. If men stayed counted after their zone was destroyed, the rounds would add up
        // to six and then nine.
        Node &forest = Forest({-4.5F, 0}, {0.5F, 4});
        app.Frames(3);
        EXPECT_FALSE(squad.Hiding()) << "only one file of three stands in it";
        forest.Destroy();
        app.Frames();
    }
}

TEST_F(Field, SoldiersGrowTowardsTheTopOfAHill) {
    Build([](Node &node) { AddHill(node, {}, {20, 20}, 0.5F); });
    Unit &top = Soldier({.position = {0, 10.01F}});
    Unit &halfway = Soldier({.position = {15, 0}});
    Unit &foot = Soldier({.position = {0, -20.2F}});
    app.Frames(3);

    // Growth is what the scale has gained over the normal 1.
    const auto growth = [](const Unit &unit) { return unit.GetNode().LocalScale().x - 1; };
    EXPECT_GT(growth(top), 0.1F);
    EXPECT_NEAR(growth(halfway), growth(top) * 0.75F, 0.005F);
    EXPECT_EQ(growth(foot), 0);
}

TEST_F(Field, StakesHurtFromTheFrontUntilTheyBreakAndLetMenPassFromBehind) {
    for (const float heading : {0.0F, 180.0F}) {
        // The heading also serves as the x position, which keeps the two passes 180 units apart.
        const float x = heading;
        Node &stakes = Build([=](Node &node) { AddStakes(node, {x, 8}, heading); }).Child(0);
        Squad &squad = Muster({.position = {x, 0}});
        MarchTo(squad, {x, 20});
        app.Seconds(25);

        // The squad comes from below, so stakes turned by 180 point at it. Thirty men with 100
        // health each make the 3000 compared below; stakes that broke have lost their collider.
        const bool fromTheFront = heading == 180;
        EXPECT_EQ(squad.SquadHealth() < 3000, fromTheFront);
        EXPECT_EQ(stakes.Get<Collider>() == nullptr, fromTheFront);
        for (const Unit *unit : squad.Units())
            EXPECT_GT(unit->Position().y, 15);
    }
}

TEST_F(Field, ABreakableShowsItsWearAndBreaksOnce) {
    Node &crate = Build([](Node &node) { AddCrate(node, {}, 0); }).Child(0);
    auto &breakable = crate.Require<Durabilityable>();
    const auto picture = [&] { return crate.Require<SpriteRenderer>().GetSprite().Key(); };
    int breaks = 0;
    breakable.OnBreak.Add(&app, [&] { ++breaks; });
    breakable.resistance = 0.25F;
    app.Frames();

    // Negative damage is ignored and does not repair. A resistance of 0.25 then lets through 40 *
    // 0.75 = 30 of the next blow, which leaves 70 of 100.
    EXPECT_FALSE(breakable.TakeDamage(-5));
    EXPECT_FALSE(breakable.TakeDamage(40));
    EXPECT_EQ(breakable.durability, 70);
    EXPECT_EQ(picture(), "props/crate_1");
    // TakeDamage returns true only for the blow that breaks it. Later blows and a direct BreakDown
    // do not raise OnBreak again.
    EXPECT_TRUE(breakable.TakeDamage(100));
    EXPECT_FALSE(breakable.TakeDamage(100));
    breakable.BreakDown();
    app.Frames();
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(picture(), "props/crate_broken");
    EXPECT_FALSE(crate.Get<Collider>());
}

TEST_F(Field, BadLevelDataIsReported) {
    Build([](Node &node) {
        node.Add<ResetAllDropOnBreakComponents>();
        AddStakes(node, {}, 0).Require<Stakes>().damagingDuration = 9;
        AddCrate(node, {}, 0).Require<Durabilityable>().durability = 120;
    });
    app.Frames();
    // An exact count, so a report that is missing or given twice fails as well.
    EXPECT_EQ(app.TakeErrors().size(), 3U);
}

TEST_F(Field, AClearingMarkerKillsThoseInItsRange) {
    // Ten men fill one front row at y = 1, a unit apart. Those at x = -1.5, -0.5, 0.5 and 1.5 are
    // in range, the outer two right at its edge, and chainmail does not save them; six remain.
    Squad &squad = Muster({.count = 10, .formation = PHALANX, .body = "body_chainmail"});
    Build([](Node &node) {
        // The position has to be set before the component is added, because it kills as soon as it
        // awakes.
        node.SetLocalPosition({0, 1});
        node.Add<KillAllUnitsInRangeOnAwake>().range = 1.5F;
    });
    EXPECT_EQ(squad.UnitCount(), 6);
}

} // namespace
} // namespace lochos::test
