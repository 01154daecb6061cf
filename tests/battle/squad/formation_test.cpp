/*
 * Musters squads in the battle fixture and checks where the men are placed, which formations a
 * squad accepts, and how it marches, turns about and charges. Two positions matter for a man: his
 * own, and his slot, the node he is sent to. A new layout moves the slots at once, while the men
 * catch up only as the app advances time. Tests that muster several squads in one world set them
 * far apart so that they do not meet.
 */
#include "../battle_fixture.h"

namespace lochos::test {
namespace {

using Formation = BattleFixture;

Vec2 SlotOf(const Unit &unit) { return unit.TargetMovePositionObject->GetNode().Position(); }

// The furthest any man is from his slot; 0 for an empty squad.
float WorstLag(const Squad &squad) {
    float worst = 0;
    for (const Unit *unit : squad.Units())
        worst = std::max(worst, Distance(unit->Position(), SlotOf(*unit)));
    return worst;
}

// With fewer than two men there is no pair, and the starting 1000 is returned.
float ClosestPair(const Squad &squad) {
    float closest = 1000;
    const auto units = squad.Units();
    for (const Unit *a : units)
        for (const Unit *b : units)
            if (a != b)
                closest = std::min(closest, Distance(a->Position(), b->Position()));
    return closest;
}

TEST_F(Formation, RowsAreCentredAndOnlyRanksAreRagged) {
    Squad &squad = Muster({.count = 23, .formation = PHALANX});
    const auto units = squad.Units();
    // Rows hold ten files one unit apart. The last row keeps to the same columns: three men leave
    // seven places free, three of them on the left, so man 20 stands at -4.5 + 3 = -1.5.
    const std::pair<int, Vec2> places[] = {
        {0, {-4.5F, 1}}, {9, {4.5F, 1}}, {10, {-4.5F, 0}}, {20, {-1.5F, -1}}, {22, {0.5F, -1}}};
    for (const auto &[index, place] : places)
        EXPECT_EQ(units[index]->Position(), place) << index;

    squad.SetCurrentFormation(RANKS);
    for (const auto &[index, place] : places) {
        // No time has passed since the change, so the slots are compared and not the men.
        // Raggedness shifts a slot up to half a unit right and forward of its exact place.
        EXPECT_NE(SlotOf(*units[index]), place);
        EXPECT_TRUE((Rect{place, place + Vec2{0.5F, 0.5F}}).Contains(SlotOf(*units[index])));
    }
}

TEST_F(Formation, APhalanxClosesTheFileWhereRanksShuffleUp) {
    Squad &squad = Muster({.count = 23, .formation = PHALANX});
    // Copied before the death, because the squad's own indices change with it.
    const auto before = squad.Units();
    before[4]->Death(true);

    auto after = squad.Units();
    ASSERT_EQ(after.size(), 22U);
    // Man 4 headed the file at x = -0.5, with 14 and 21 behind him. Those two each move up a rank,
    // and man 5 in the next file keeps his place.
    EXPECT_EQ(after[4].Get(), before[14].Get());
    EXPECT_EQ(after[14].Get(), before[21].Get());
    EXPECT_EQ(after[5].Get(), before[5].Get());
    app.Seconds(4);
    EXPECT_LT(WorstLag(squad), 0.6F);

    squad.SetCurrentFormation(RANKS);
    // In ranks the gap is filled by the next man in order, not by the man behind.
    after[0]->Death(true);
    EXPECT_EQ(squad.Units()[0].Get(), after[1].Get());
}

TEST_F(Formation, EquipmentDecidesWhichFormationsAreOpen) {
    struct Case {
        std::string_view shield, weapon;
        bool inFight;
        FormationStats::Formations wanted, taken;
    };
    // A refused wish ends in RANKS. The sarrisa opens the phalanx only outside a fight, the doru
    // inside one too.
    const Case cases[] = {
        {"shield_none", "weapon_doru", false, RISEDSHIELDS, RANKS},
        {"shield_hoplon", "weapon_knife", false, RISEDSHIELDS, RISEDSHIELDS},
        {"shield_hoplon", "weapon_knife", false, PHALANX, RANKS},
        {"shield_none", "weapon_sarrisa", false, PHALANX, PHALANX},
        {"shield_none", "weapon_sarrisa", true, PHALANX, RANKS},
        {"shield_hoplon", "weapon_doru", true, PHALANX, PHALANX},
    };
    for (const Case &c : cases) {
        Squad &squad = Muster({.count = 1, .shield = c.shield, .weapon = c.weapon});
        squad.SetInFight(c.inFight);
        squad.SetCurrentFormation(c.wanted);
        EXPECT_EQ(squad.CurrentFormation(), c.taken) << c.weapon;
    }

    Squad &squad = Muster({.count = 1, .formation = RISEDSHIELDS});
    // Losing the equipment that a formation needs drops the squad back to RANKS without a new
    // order.
    squad.inventory.SetShield(nullptr);
    EXPECT_EQ(squad.CurrentFormation(), RANKS);
    squad.SetCurrentFormation(PHALANX);
    const EquipmentStack knife = Pieces("weapon_knife");
    squad.inventory.SetWeapon(&knife);
    EXPECT_EQ(squad.CurrentFormation(), RANKS);
}

TEST_F(Formation, ARefusedChangeLeavesTheMenWhereTheyStand) {
    // Phalanx in a fight with a pike, and raised shields without a shield.
    Squad &squad = Muster({.count = 13, .shield = "shield_none", .weapon = "weapon_sarrisa"});
    squad.SetInFight(true);
    const auto slots = [&squad] {
        std::vector<Vec2> places;
        for (const Unit *unit : squad.Units())
            places.push_back(SlotOf(*unit));
        return places;
    };
    const std::vector<Vec2> before = slots();
    int layouts = 0;
    // Counting layouts also catches one that happens to put the slots back where they were.
    squad.OnReformSquad.Add(&app, [&layouts] { ++layouts; });

    for (const auto refused : {PHALANX, RISEDSHIELDS}) {
        squad.SetCurrentFormation(refused);
        EXPECT_EQ(squad.CurrentFormation(), RANKS);
        EXPECT_TRUE(slots() == before) << static_cast<int>(refused);
    }
    EXPECT_EQ(layouts, 0);
}

TEST_F(Formation, AnotherSquadsSlotIsNotTakenAway) {
    for (const auto formation : {RANKS, PHALANX}) {
        const float x = formation == RANKS ? 0 : 100;
        Squad &squad = Muster({.position = {x, 0}, .count = 13, .formation = formation});
        const Squad &other = Muster({.position = {x + 40, 0}, .count = 2});
        const Ref foreign = other.Units()[0]->TargetMovePositionObject;

        // The frame lets a pending destruction take effect; the Ref would then test false.
        squad.ReformSquad(false, foreign);
        app.Frames();
        EXPECT_EQ(squad.UnitCount(), 13);
        EXPECT_TRUE(foreign);
    }
}

TEST_F(Formation, MarchesAsABodyAndHaltsWithoutJitter) {
    Squad &squad = Muster();
    MarchTo(squad, {20, 50});
    // The lag and spacing limits apply to the steady march, so the start is let pass first.
    app.Seconds(6);
    while (squad.IsMoving()) {
        ASSERT_LT(WorstLag(squad), 2);
        ASSERT_GT(ClosestPair(squad), 0.7F);
        app.Frames();
    }
    app.Seconds(3);
    EXPECT_FALSE(squad.Path());
    EXPECT_LT(Distance(squad.CenterSquad(), {20, 50}), 1);

    int stirs = 0;
    for (Unit *unit : squad.Units()) {
        EXPECT_FALSE(unit->Running());
        // Listening starts only after the halt has settled, so a single man starting or stopping
        // to run counts as jitter.
        unit->OnRunValueChanged.Add(&app, [&stirs] { ++stirs; });
    }
    app.Seconds(5);
    EXPECT_EQ(stirs, 0);
}

TEST_F(Formation, TurnsAboutByFlippingAndEveryFileKeepsItsColumn) {
    for (const int count : {30, 23}) {
        Squad &squad = Muster({.position = {100.0F * static_cast<float>(count), 0},
                               .count = count,
                               .formation = PHALANX});
        const auto before = squad.Units();
        // A goal just behind the centre makes the squad turn about without a real march.
        MarchTo(squad, squad.PositionsTransform().Position() - Vec2{0, 0.5F});
        app.Frames();

        EXPECT_TRUE(squad.FlipRotation());
        EXPECT_EQ(squad.PositionsTransform().Rotation(), 0);
        EXPECT_EQ(squad.Rotation(), 180);
        // The rear man of the fifth file now leads it: 24 in three full rows, 21 when the last row
        // has three men.
        EXPECT_EQ(squad.Units()[4].Get(), before[count == 30 ? 24 : 21].Get());
        for (const Unit *unit : before) {
            EXPECT_EQ(SlotOf(*unit).x, unit->Position().x);
            // Full files turn on the spot. With 23 men, files of two have to shift by one rank to
            // fill the new front, hence a limit just above the spacing of 1.
            EXPECT_LT(Distance(SlotOf(*unit), unit->Position()), count == 30 ? 0.1F : 1.1F);
        }
        EXPECT_TRUE(app.RunUntil([&] { return !squad.Path(); }, 3));
    }
}

TEST_F(Formation, NoOneIsPressedOrThrownThroughAThinWall) {
    AddWall({0, 10}, {200, 0.2F});
    Squad &pinned = Muster({.side = ENEMY, .position = {0, 7.5F}});
    Squad &chargers = Muster({.position = {0, -4}});
    // Gathered before the fight, so men who die stay listed as empty Refs, which the final check
    // lets through.
    const auto everyone = [&] {
        auto units = pinned.Units();
        std::ranges::copy(chargers.Units(), std::back_inserter(units));
        return units;
    }();
    chargers.Charge(ChargeModifier(), 4);
    MarchTo(chargers, {0, 30});
    app.Seconds(10);
    for (const Unit *unit : everyone)
        EXPECT_TRUE(!unit || unit->Position().y < 10);
}

} // namespace
} // namespace lochos::test
