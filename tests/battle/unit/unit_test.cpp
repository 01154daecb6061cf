/*
 * Puts single soldiers through blows, arrows, charges, falls and death, then reads back their
 * health, target, pose and layers. Most tests take men from the fixture, overwrite the stats that
 * decide the outcome, let simulated time run and compare. Outcomes left to chance are repeated
 * thousands of times and checked as a share. Cases that share one field stand 50 apart along x, so
 * that the men of one stay out of reach of the next.
 */
#include "../battle_fixture.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lochos::test {
namespace {

using Soldiers = BattleFixture;

/// The share of many attempts that took health off him.
float HurtShare(Unit &unit, const std::function<void()> &attempt) {
    // At 4000 attempts the standard deviation of a share is at most about 0.008, so the tolerance
    // of 0.03 in the tests is more than three deviations. Fewer attempts would need a wider one.
    constexpr int ATTEMPTS = 4000;
    int hurt = 0;
    for (int i = 0; i < ATTEMPTS; ++i) {
        // Full health before each attempt keeps him alive and stops an earlier wound from being
        // counted again.
        unit.SetHealth(100);
        attempt();
        hurt += unit.Health() < 100 ? 1 : 0;
    }
    return static_cast<float>(hurt) / ATTEMPTS;
}

std::string PoseOf(const Node &layer) {
    const std::string &key = layer.Require<SpriteRenderer>().GetSprite().Key();
    // Keeps what follows the last slash, so "soldier/arms_with_sword/rnk_fight" gives "rnk_fight".
    // With no slash rfind returns npos, which wraps to 0 when one is added, and the whole key
    // comes back.
    return key.substr(key.rfind('/') + 1);
}

TEST_F(Soldiers, ArmourStopsAllButThePiercingPartAndAShieldOnlyFromTheFront) {
    Unit &unit = Soldier();
    unit.Shield()->Require<Equipment>().stats.armour = 5;
    struct Case {
        Damage damage;
        float armour;
        bool fromBack;
        float taken;
    };
    // The man's armour of 8 includes the 5 of his shield. From the front 10 - 8 leaves 2, and the
    // piercing 2 makes 4. From the back the shield drops out, so 10 - 3 leaves 7 and the sum is 9.
    // With armour of 20 the first part is stopped whole, does not go below zero, and only the
    // piercing 2 is taken.
    for (const Case &c :
         {Case{{10, 2}, 8, false, 4}, {{10, 2}, 8, true, 9}, {{3, 2}, 20, true, 2}}) {
        unit.SetHealth(100);
        unit.stats.armour = c.armour;
        unit.TakeHit(c.damage, c.fromBack, nullptr);
        EXPECT_EQ(100 - unit.Health(), c.taken);
    }
}

TEST_F(Soldiers, OnlyAStandingManBlocksAndOnlyInFront) {
    struct Case {
        const char *name;
        FormationStats::Formations formation;
        // Offset along y from the struck man, who faces up the axis; a negative one puts the
        // attacker behind him.
        float attackerAhead;
        // A busy man has the attacker as his own target, which costs him part of his block in
        // ranks but nothing in a phalanx.
        bool busy, fallen;
        float blocked;
    };
    const Case cases[] = {
        {"idle", RANKS, 9, false, false, 0.7F},     {"busy", RANKS, 9, true, false, 0.455F},
        {"phalanx", PHALANX, 9, true, false, 0.7F}, {"behind", PHALANX, -9, false, false, 0},
        {"fallen", RANKS, 9, false, true, 0},
    };
    float x = 0;
    for (const Case &c : cases) {
        x += 50;
        Unit &struck = Soldier({.position = {x, 0}, .formation = c.formation});
        Unit &enemy = Soldier({.side = ENEMY, .position = {x, c.attackerAhead}});
        enemy.stats.attack = 0.9F;
        struck.stats.defence = 0.7F;
        struck.stats.defenceGoingThrough = 0.5F;
        if (c.fallen)
            struck.FallDown();
        // The target is set again for each attempt, so that all of them start from the same state
        // whatever the last blow did to it.
        const float hurt = HurtShare(struck, [&] {
            struck.SetTarget(c.busy ? &enemy : nullptr);
            struck.TakeHitFromUnit(enemy);
        });
        // A blow hurts when it lands and is not blocked: 0.9 * 0.3 = 0.27 for the idle man, 0.9 *
        // 0.545 = 0.49 for the busy one, and the full 0.9 from behind or when he is down.
        EXPECT_NEAR(hurt, 0.9F * (1 - c.blocked), 0.03F) << c.name;
    }
}

TEST_F(Soldiers, AShieldStopsMissilesFromTheFrontAndTwiceAsManyWhenRaised) {
    Unit &unit = Soldier();
    // Taken from the piece itself, so that retuning the shield moves the expected shares along
    // with it.
    const float shield = Pieces("shield_hoplon").equipmentStats.MissileBlock();
    const auto shotFrom = [&](float y) {
        return HurtShare(unit, [&] { unit.TakeHitFromArrow({10, 2}, {0, y}, nullptr); });
    };
    EXPECT_NEAR(shotFrom(20), 1 - shield / 2, 0.03F);
    // From behind the shield plays no part and all the arrows hurt, so the share is exactly 1 and
    // needs no tolerance.
    EXPECT_EQ(shotFrom(-20), 1);
    unit.squad->SetCurrentFormation(RISEDSHIELDS);
    EXPECT_NEAR(shotFrom(20), 1 - shield, 0.03F);
    EXPECT_EQ(shotFrom(-20), 1);
}

TEST_F(Soldiers, RanksStrikeOnlyMarkedEnemiesAndAPhalanxAnyone) {
    Unit &unit = Soldier();
    // He stands 0.1 inside the weapon's reach, so the missing mark is what keeps him from being
    // chosen at first.
    Unit &enemy = Soldier({.side = ENEMY, .position = {0, unit.Stats().attackDistance - 0.1F}});
    app.Seconds(0.5F);
    EXPECT_EQ(unit.Target(), nullptr);
    enemy.SetSelected(true);
    app.Seconds(0.3F);
    EXPECT_EQ(unit.Target(), &enemy);
    EXPECT_TRUE(enemy.squad->InFight());

    // The mark and the old target are both cleared, so the target found next can come only from
    // the phalanx's own choice.
    enemy.SetSelected(false);
    unit.squad->SetCurrentFormation(PHALANX);
    unit.TargetMovePositionObject->GetNode().SetPosition({});
    unit.SetTarget(nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return unit.Target() == &enemy; }, 1));
    enemy.TakeDamage(1000, nullptr);
    // No frame runs between the killing blow and this check: the target has to be gone by the time
    // the blow returns.
    EXPECT_EQ(unit.Target(), nullptr);
}

TEST_F(Soldiers, ASwordsmanKeepsHisMarkAndStrikesItFromHisBladesLength) {
    float x = 0;
    for (const char *sword : {"weapon_knife", "weapon_cudgel", "weapon_ksifos", "weapon_kopis"}) {
        SCOPED_TRACE(sword);
        x += 50;
        const float reach = Pieces(sword).equipmentStats.attackDistance;
        Unit &unit = Soldier({.position = {x, 0}, .weapon = sword});
        Unit &enemy = Soldier({.side = ENEMY, .position = {x, reach - 0.1F}});
        const float health = enemy.Health();
        enemy.SetSelected(true);
        // With a defence of 0 and an attack of 1 chance is taken out, and a blow that is struck
        // also wounds.
        enemy.stats.defence = 0;
        unit.stats.attack = 1;
        app.Seconds(0.5F);
        int heldOn = 0;
        // Looks first and then lets 0.1 s pass, which gives 25 looks over 2.5 s. A mark dropped
        // and picked up again between blows would show as a count below 25.
        for (int tenth = 0; tenth < 25; ++tenth, app.Seconds(0.1F))
            heldOn += unit.Target() == &enemy ? 1 : 0;
        EXPECT_EQ(heldOn, 25) << "tenths of a second on his mark";
        EXPECT_LT(enemy.Health(), health);
        // The gap is still the one they were placed with, so he struck from where he stood and
        // neither closed in nor backed away.
        EXPECT_NEAR(Distance(unit.Position(), enemy.Position()), reach - 0.1F, 0.05F);
    }
}

TEST_F(Soldiers, AnIdleManTurnsOnAMarkedFoeBesideOrBehindHimWithinAPaceOfHisReach) {
    struct Case {
        const char *name;
        FormationStats::Formations formation;
        /// Of the foe, from the way he faces.
        float bearing;
        /// How much farther than his reach the foe stands.
        float beyondReach;
        bool marked;
        bool fenced;
        bool strikes;
    };
    // The refusals each change one thing from the first case, be it the distance, the bearing, the
    // mark, the formation or the fence, so a failure points at the rule that broke. Keep to that
    // when adding a case.
    const Case cases[] = {
        {"behind", RANKS, 180, 0.6F, true, false, true},
        {"beside", RANKS, 90, -0.1F, true, false, true},
        {"shields raised", RISEDSHIELDS, 270, 0.6F, true, false, true},
        {"more than a pace", RANKS, 180, 1.3F, true, false, false},
        {"before him, off the tip", RANKS, 40, 0.6F, true, false, false},
        {"unmarked", RANKS, 180, 0.6F, false, false, false},
        {"phalanx", PHALANX, 180, 0.6F, true, false, false},
        {"across a fence", RANKS, 180, 0.6F, true, true, false},
    };
    float x = 0;
    for (const Case &c : cases) {
        x += 50;
        Unit &unit = Soldier({.position = {x, 0}, .formation = c.formation});
        const float distance = unit.Stats().attackDistance + c.beyondReach;
        // A phalanx that faces away from him, and so strikes nobody.
        Unit &foe = Soldier({.side = ENEMY,
                             .position = Vec2{x, 0} + DirectionOf(c.bearing) * distance,
                             .heading = c.bearing,
                             .formation = PHALANX});
        // The fence lies straight behind him at half the distance, which is between the two only
        // for a foe at a bearing of 180.
        if (c.fenced)
            AddWall({x, -distance / 2}, {3, 0.2F});
        foe.SetSelected(c.marked);
        foe.stats.defence = 0;
        unit.stats.attack = 1;
        const float health = foe.Health();
        // He may be struck down, and gone.
        const Ref<Unit> struck = &foe;
        app.Seconds(10);
        // A foe who is gone counts as struck. The reference has to be tested before his health is
        // read.
        EXPECT_EQ(!struck || struck->Health() < health, c.strikes) << c.name;
    }
}

TEST_F(Soldiers, AnUnmarkedManAtTheTipOfHisWeaponHidesNoMarkedOneThere) {
    float x = 0;
    for (const bool markedNearer : {true, false}) {
        SCOPED_TRACE(markedNearer ? "the marked one nearer" : "the marked one farther");
        x += 50;
        Unit &unit = Soldier({.position = {x, 0}});
        const float reach = unit.Stats().attackDistance;
        // Phalanxes that face away from him, and so strike nobody; both within the tip's box.
        Unit &near = Soldier({.side = ENEMY, .position = {x, reach - 0.9F}, .formation = PHALANX});
        // He is 0.85 farther out than the other and 0.05 to the side, so the two are nearly in
        // line with the weapon.
        Unit &far =
            Soldier({.side = ENEMY, .position = {x + 0.05F, reach - 0.05F}, .formation = PHALANX});
        // Both orders are tried, because a search that simply took the nearest or the farthest man
        // would pass one of them.
        Unit &marked = markedNearer ? near : far;
        Unit &unmarked = markedNearer ? far : near;
        marked.SetSelected(true);
        marked.stats.defence = 0;
        unit.stats.attack = 1;
        const float health = marked.Health();
        const float unmarkedHealth = unmarked.Health();
        app.Seconds(5);
        EXPECT_LT(marked.Health(), health);
        EXPECT_EQ(unmarked.Health(), unmarkedHealth);
    }
}

TEST_F(Soldiers, AManStrikesAMarkedFoePressedAgainstHimNearerThanTheTipOfHisSpear) {
    struct Case {
        const char *name;
        const char *weapon;
        /// Of the foe, from the way he faces.
        float bearing;
        bool marked;
        bool strikes;
    };
    // The last case is the first without the mark, which shows that closeness alone does not
    // provoke a blow in ranks.
    const Case cases[] = {
        {"before him", "weapon_doru", 0, true, true},
        {"before him, a longer spear", "weapon_sharp_doru", 0, true, true},
        {"beside him, turned on", "weapon_doru", 90, true, true},
        {"behind him, turned on", "weapon_sharp_doru", 180, true, true},
        {"before him, unmarked", "weapon_doru", 0, false, false},
    };
    float x = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        x += 50;
        Unit &unit = Soldier({.position = {x, 0}, .weapon = c.weapon});
        // Shoulder to shoulder, in a phalanx that faces away from him and so strikes nobody.
        Unit &foe = Soldier({.side = ENEMY,
                             .position = Vec2{x, 0} + DirectionOf(c.bearing) * 0.9F,
                             .heading = c.bearing,
                             .formation = PHALANX});
        foe.SetSelected(c.marked);
        foe.stats.defence = 0;
        unit.stats.attack = 1;
        const float health = foe.Health();
        app.Seconds(5);
        EXPECT_EQ(foe.Health() < health, c.strikes);
    }
}

TEST_F(Soldiers, ABlowStunsRanksButNotAPhalanxAndNoStunIsExtended) {
    Unit &pikeman = Soldier({.position = {20, 0}, .formation = PHALANX});
    pikeman.TakeDamage(1, nullptr);
    EXPECT_FALSE(pikeman.Stanned());

    Unit &unit = Soldier();
    unit.TakeDamage(1, nullptr);
    unit.FallDown();
    EXPECT_EQ(unit.GetNode().GetLayer(), Layers::FALLEN_ALLY);
    // He fell on top of the stun, yet both end together, counted from the blow: still stunned 0.1
    // s before delayAfterTakingDamage is up, and on his feet 0.1 s after it. A stun extended by
    // the fall would fail the second check.
    app.Seconds(unit.delayAfterTakingDamage - 0.1F);
    EXPECT_TRUE(unit.Stanned());
    app.Seconds(0.2F);
    EXPECT_FALSE(unit.Stanned() || unit.Fallen());
    EXPECT_EQ(unit.GetNode().GetLayer(), Layers::ALLY);
}

TEST_F(Soldiers, OneWhoWasHiddenWhileDownGetsUpAgain) {
    Unit &unit = Soldier({.side = ENEMY});
    unit.FallDown();
    // He is switched off along with the container while still down, and the 5 s pass without him
    // being active.
    unit.squad->UnitsContainer().SetActive(false);
    app.Seconds(5);
    unit.squad->UnitsContainer().SetActive(true);
    // The whole delay is granted again from the moment he is shown, so the test does not depend on
    // whether hidden time counts towards it.
    app.Seconds(unit.delayAfterFalling + 0.1F);
    EXPECT_FALSE(unit.Stanned() || unit.Fallen());
}

TEST_F(Soldiers, TheDeadDropTheirKitAndTheirShareOfTheBackpackOnce) {
    Squad &squad = Muster({.count = 10});
    // A dead man's share of a cell is its count divided by the ten men, rounded down: 12 and 10
    // lose one knife each, and 9 loses none.
    const int counts[] = {12, 10, 9};
    for (int i = 0; i < 3; ++i) {
        const EquipmentStack stack = Pieces("weapon_knife", counts[i]);
        squad.inventory.SetCell(i, &stack);
    }
    // These references turn empty once their object is destroyed, so they can still be asked about
    // after his death.
    const Ref<Unit> unit = squad.Units()[0];
    const Ref corpse = &unit->GetNode();
    const Ref shield = unit->Shield();
    unit->TakeDamage(1000, nullptr);
    // Brings his health to zero a second time; the counts below would be too high if dying twice
    // dropped things twice.
    unit->SetHealth(0);

    EXPECT_EQ(DroppedCount(), 4) << "shield, spear and two knives";
    EXPECT_EQ(squad.inventory[0]->Count(), 11);
    EXPECT_EQ(squad.inventory[1]->Count(), 9);
    EXPECT_EQ(squad.inventory[2]->Count(), 9);
    // Nine men left with 100 each.
    EXPECT_EQ(squad.SquadHealth(), 900);

    app.Seconds(unit->timeForDeath + 0.1F);
    // The unit itself is gone, while his node and his shield remain as mere pictures, the one
    // without a collider and the other without an item to pick up.
    EXPECT_FALSE(unit || corpse->Get<Collider>() || shield->Get<Item>());
    EXPECT_TRUE(PoseOf(*shield).starts_with("death"));
}

TEST_F(Soldiers, NewEquipmentIsWornWithinHalfASecondAndWoundsStay) {
    Unit &unit = Soldier();
    // Changing equipment must not heal him, so he starts wounded and is compared with the same 30
    // afterwards.
    unit.SetHealth(30);
    const Ref oldWeapon = unit.Weapon();
    const EquipmentStack sword = Pieces("weapon_kopis");
    unit.squad->inventory.SetWeapon(&sword);
    app.Seconds(0.6F);

    // The old weapon is destroyed and not merely hidden, which is why the reference is empty.
    EXPECT_FALSE(oldWeapon);
    EXPECT_EQ(unit.Stats().damage, sword.equipmentStats.Damag());
    EXPECT_EQ(unit.Health(), 30);
    const std::string arms = unit.Arms()->Require<SpriteRenderer>().GetSprite().Key();
    EXPECT_TRUE(arms.starts_with("soldier/arms_with_sword/")) << arms;
}

TEST_F(Soldiers, ThePoseFollowsFormationAndStateButNotWhileHeIsDown) {
    Unit &unit = Soldier();
    Squad &squad = *unit.squad;
    squad.SetInFight(true);
    EXPECT_EQ(PoseOf(*unit.Weapon()), "rnk_fight");
    unit.SetRunning(true);
    EXPECT_EQ(PoseOf(*unit.Legs()), "rnk_run");
    unit.SetCharging(true);
    EXPECT_EQ(PoseOf(*unit.Weapon()), "rnk_fight");

    unit.FallDown();
    // The new formation is given while he is down. His pose stays "fallen", and the phalanx shows
    // only once he stands up.
    squad.SetCurrentFormation(PHALANX);
    EXPECT_EQ(PoseOf(*unit.Shield()), "fallen");
    EXPECT_FALSE(unit.Shadow()->IsActive());
    unit.StandUp();
    EXPECT_EQ(PoseOf(*unit.Shield()), "phx_idle");
    EXPECT_EQ(unit.GetNode().Require<SortingGroup>().GetSortingLayer(), SortingLayer::Unit);
}

/// The pictures on his outline's coats, which are the rims of his layers.
std::vector<std::string> RimsOf(const Unit &unit) {
    std::vector<std::string> rims;
    // Coats without a sprite are passed over, so an outline that has had its pictures taken away
    // reads as empty.
    unit.GetNode().FindChild("Outline")->ForEach<SpriteRenderer>([&](const SpriteRenderer &coat) {
        if (coat.GetSprite())
            rims.push_back(coat.GetSprite().Key());
    });
    return rims;
}

TEST_F(Soldiers, HisSideIsARimAroundHisFigureInEveryStandingPoseAndNoneWhileHeIsDown) {
    Unit &unit = Soldier();
    Squad &squad = *unit.squad;
    // Works the names out from the layers as they are at the time of the call, so the same lambda
    // serves before the fall and after the change of formation.
    const auto figure = [&] {
        std::vector<std::string> rims;
        // His weapon and legs reach out of the figure, and have none.
        for (const Node *layer : {unit.Shield(), unit.Helmet(), unit.Body(), unit.Arms()})
            if (layer)
                rims.push_back(layer->Require<SpriteRenderer>().GetSprite().Key() + "_outline");
        return rims;
    };
    EXPECT_THAT(RimsOf(unit), testing::UnorderedElementsAreArray(figure()));
    // Shield, helmet, body and arms: this fails if a layer is missing, which the comparison above
    // would let through because it skips the same layer.
    EXPECT_EQ(RimsOf(unit).size(), 4);

    unit.FallDown();
    EXPECT_THAT(RimsOf(unit), testing::IsEmpty());
    squad.SetCurrentFormation(PHALANX);
    unit.StandUp();
    EXPECT_TRUE(PoseOf(*unit.Arms()).starts_with("phx_idle"));
    EXPECT_THAT(RimsOf(unit), testing::UnorderedElementsAreArray(figure()));
}

TEST_F(Soldiers, AChargeThrowsMenDownUntilItsImpactIsSpent) {
    Unit &charger = Soldier();
    std::vector<Unit *> enemies;
    for (const float y : {4.0F, 7.0F, 10.0F})
        enemies.push_back(&Soldier({.side = ENEMY, .position = {0, y}, .heading = 180}));
    for (Unit *enemy : enemies)
        enemy->stats.chargeDeflect = 0.4F;
    // An impact of 1 covers two deflections of 0.4 and leaves 0.2, too little for a third, in line
    // with the farthest man staying unhurt.
    charger.stats.chargeImpact = 1;
    charger.squad->Charge({}, 10);

    ASSERT_TRUE(app.RunUntil([&] { return !charger.Charging(); }, 5));
    EXPECT_TRUE(enemies[1]->Fallen());
    EXPECT_LT(enemies[0]->Health(), 100);
    EXPECT_LT(enemies[1]->Health(), 100);
    EXPECT_EQ(enemies[2]->Health(), 100);
}

TEST_F(Soldiers, AChargeEndsOnAWallAndOnThePointsOfAPhalanx) {
    // The wall stands in the way of the first charger only; the second runs 50 to the side, so
    // both charges are watched in one run.
    AddWall({0, 6}, {10, 1});
    Unit &atWall = Soldier();
    Unit &atPoints = Soldier({.position = {50, 0}});
    Unit &pikeman =
        Soldier({.side = ENEMY, .position = {50, 8}, .heading = 180, .formation = PHALANX});
    atWall.squad->Charge({}, 10);
    atPoints.squad->Charge({}, 10);

    ASSERT_TRUE(app.RunUntil([&] { return !atWall.Charging() && !atPoints.Charging(); }, 4));
    EXPECT_TRUE(atWall.Fallen());
    EXPECT_LT(atWall.Health(), 100);
    EXPECT_LT(atPoints.Health(), 100);
    // Running onto the points costs the charger health and the pikeman none.
    EXPECT_EQ(pikeman.Health(), 100);
}

TEST_F(Soldiers, NoMassAndNoSpeedLeaveEveryNumberFinite) {
    Squad &squad = SpawnSquad({.count = 1, .shield = "shield_none"});
    squad.unitStats.speed = 0;
    // The negative squad mass cancels that of the spear, and there is no shield to add any. The
    // assertion below makes sure the sum is really 0, since any other mass would leave the test
    // without its point.
    squad.unitStats.equipmentMass = -static_cast<float>(Pieces("weapon_doru").equipmentStats.mass);
    app.Frames(2);
    Unit &unit = *squad.Units()[0];
    ASSERT_EQ(unit.Stats().equipmentMass, 0);

    squad.Charge({}, 2);
    AddWall(unit.Position() + Vec2{0, 1}, {10, 0.5F});
    // With a speed of 0 he would not reach the wall by himself, so he is thrown at it.
    unit.GetNode().Require<RigidBody>().SetVelocity({0, 10});
    app.Seconds(1);
    EXPECT_TRUE(unit.Fallen());
    EXPECT_EQ(unit.Health(), 100);
    // A NaN or an infinity in either coordinate carries through into the squared length, so one
    // check covers both.
    EXPECT_TRUE(std::isfinite(unit.Position().LengthSquared()));
}

} // namespace
} // namespace lochos::test
