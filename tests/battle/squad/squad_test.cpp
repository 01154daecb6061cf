/*
 * Checks what a squad holds in common for its men: modifiers, fight state, kill count, health,
 * equipment and places for recruits. Events are driven through single units, by damage, targets or
 * modifiers, and the result is read from the squad. Many of these results depend on time, so the
 * waits are chosen to fall just short of a limit or just past it. The player's squad and the kill
 * count are static, shared beyond one squad object.
 */
#include "../battle_fixture.h"

#include "battle/squad/achivement_stand_to_the_last.h"
#include "data/progress/player_squad.h"
#include "data/progress/trained_stats.h"
#include "engine/render/line_renderer.h"

namespace lochos::test {
namespace {

using SquadState = BattleFixture;

TEST_F(SquadState, AModifierAppliesToAllOnceAFifthReportIt) {
    // A fifth is rounded to the nearest man but is at least one: 13 / 5 = 2.6 needs 3, 12 / 5 =
    // 2.4 needs 2, and 2 / 5 = 0.4 still needs 1.
    for (const auto &[count, needed] : {std::pair{30, 6}, {13, 3}, {12, 2}, {2, 1}}) {
        Squad &squad = Muster({.position = {20.0F * static_cast<float>(count), 0}, .count = count});
        const auto units = squad.Units();
        // The last man never reports the modifier himself, so a change in his speed can only come
        // through the squad.
        const float speed = units.back()->Stats().speed;
        for (int i = 0; i < needed; ++i) {
            EXPECT_TRUE(squad.StatsModifiers().empty());
            units[i]->AddStatsModifyer(ChargeModifier());
        }
        EXPECT_FLOAT_EQ(units.back()->Stats().speed, speed * 1.6F);
        EXPECT_FLOAT_EQ(squad.CurrentSpeed(), speed * 0.16F);

        // One man fewer falls below the threshold, and the modifier is withdrawn from the whole
        // squad.
        units[0]->RemoveStatsModifyer(ChargeModifier());
        EXPECT_TRUE(squad.StatsModifiers().empty());
        EXPECT_FLOAT_EQ(units.back()->Stats().speed, speed);
    }
}

TEST_F(SquadState, TheFightEndsAfterAQuietSecondAndTheKillCountWithIt) {
    Squad &squad = Muster({.count = 5, .player = true});
    Soldier({.side = ENEMY, .position = {50, 0}}).TakeDamage(1000, &squad);

    // Two quiet spells of 0.8 s add up to more than a second, so the fight lasts only if the
    // second attack restarts the countdown.
    for (int i = 0; i < 2; ++i) {
        squad.SetAttakingUnitsCount(1);
        app.Frames();
        squad.SetAttakingUnitsCount(0);
        app.Seconds(0.8F);
        EXPECT_TRUE(squad.InFight());
    }
    EXPECT_EQ(*AchivementStandToTheLast::killsCount, 1);
    // With the last 0.8 s this makes 1.1 s of quiet, just past the limit.
    app.Seconds(0.3F);
    EXPECT_FALSE(squad.InFight());
    EXPECT_EQ(*AchivementStandToTheLast::killsCount, 0);
}

TEST_F(SquadState, AttackersDroppedByTheSweepLeaveTheOthersStruckMenCounted) {
    Squad &squad = Muster({.count = 2});
    Unit &first = *squad.Units()[0];
    Unit &second = *squad.Units()[1];
    // Two hold the first man from out of his reach, one holds the second from within it; all three
    // stand still, so that the sweep of the first drops both of his before they let go.
    std::vector<Unit *> enemies;
    for (const float x : {100.0F, 104.0F})
        enemies.push_back(&Soldier({.side = ENEMY, .position = {x, 0}}));
    const Vec2 close = second.Position() + Vec2{0, second.Stats().attackDistance - 0.1F};
    enemies.push_back(&Soldier({.side = ENEMY, .position = close}));
    for (Unit *enemy : enemies) {
        enemy->SetTarget(enemy == enemies.back() ? &second : &first);
        // An inactive enemy cannot let go of his target by himself, which leaves that to the
        // sweep.
        enemy->GetNode().SetActive(false);
    }
    ASSERT_EQ(squad.TargettedUnitsCount(), 2);
    app.Seconds(2.5F);
    EXPECT_EQ(first.CountOfEnemiesWhichTagtetThisUnit(), 0);
    EXPECT_EQ(squad.TargettedUnitsCount(), 1);

    // The two far enemies wake and release a man who no longer counts them. If that release were
    // counted again, the squad's total would fall to 0 although the second man is still held.
    for (Unit *enemy : enemies)
        enemy->GetNode().SetActive(true);
    enemies.back()->GetNode().SetActive(false);
    app.Seconds(0.5F);
    EXPECT_EQ(enemies[0]->Target(), nullptr);
    EXPECT_EQ(squad.TargettedUnitsCount(), 1) << "the second man is still held";
    app.Seconds(3);
    EXPECT_TRUE(squad.InFight());
}

TEST_F(SquadState, ThereIsOnePlayersSquadAndItGoesWithItsLastMan) {
    const Ref squad = &Muster({.count = 2, .player = true});
    Node &second = Node::Create("Second");
    // The tag has to be there before the Squad is added, since that is when the rival player's
    // squad is refused and its node destroyed.
    second.SetTag("Player");
    const Ref secondRef = &second;
    second.Add<Squad>();
    EXPECT_FALSE(secondRef);

    std::vector<int> heard;
    // -1 marks the destroy event, as no unit count can be negative. It comes between the counts 1
    // and 0, so listeners hear of the destruction before the last count.
    squad->OnSquadDestroy.Add(&app, [&] { heard.push_back(-1); });
    squad->OnUitCountChanged.Add(&app, [&](int count) { heard.push_back(count); });
    for (Unit *unit : squad->Units())
        unit->TakeDamage(1000, nullptr);
    EXPECT_EQ(heard, (std::vector{1, -1, 0}));
    EXPECT_EQ(squad->SquadHealth(), 0);

    app.Seconds(2);
    EXPECT_FALSE(Squad::playerSquadInstance);
    EXPECT_EQ(DropingItemsManager::DeatUnitsContainer().ChildCount(), 2);
}

TEST_F(SquadState, LoadingGivesTheSavedMenAndLeavesTheBackpackAsSaved) {
    // From eight men, one record shrinks the squad and the other makes it grow.
    for (const int saved : {3, 12}) {
        Squad &squad = Muster({.position = {20.0F * static_cast<float>(saved), 0}, .count = 8});
        const EquipmentStack spare = Pieces("weapon_knife", 20);
        const EquipmentStack scutum = Pieces("shield_scutum");
        Inventory carried;
        carried.weapon = &Item::Load<Equipment>("weapon_kopis");
        carried.SetShield(&scutum);
        carried.SetCell(1, &spare);
        std::vector<float> health(saved, 40);
        // One man differs, to show that health is restored man by man. The total is then 25 short
        // of 40 each: 95 for three men, 455 for twelve.
        health[1] = 15;
        DSPlayerSquad record;
        record.SetSquadValues(carried, health);

        squad.Load(record);
        app.Seconds(1);
        ASSERT_EQ(squad.UnitCount(), saved);
        EXPECT_EQ(squad.Units()[1]->Health(), 15);
        EXPECT_EQ(squad.SquadHealth(), 40.0F * static_cast<float>(saved) - 25);
        EXPECT_EQ(squad.inventory[1]->Count(), 20);
        EXPECT_TRUE(
            squad.Units()[0]->Shield()->Require<Equipment>().stats.Equals(scutum.equipmentStats));
    }
}

TEST_F(SquadState, LoadingDismissesTheFrontRankAsItStood) {
    Squad &squad = Muster({.count = 23, .formation = PHALANX});
    const auto before = squad.Units();
    DSPlayerSquad record;
    record.SetSquadValues(squad.inventory, std::vector<float>(20, 40));

    squad.Load(record);
    EXPECT_EQ(squad.CurrentFormation(), PHALANX);
    std::vector<const Unit *> kept, left;
    for (const Unit *unit : squad.Units())
        kept.push_back(unit);
    // Three of the 23 must go, and they are men 0, 1 and 2 of the original order. If each
    // dismissal closed its file before the next was chosen, man 10 would step into place 0 and be
    // sent away in turn.
    for (const Unit *unit : std::span(before).subspan(3))
        left.push_back(unit);
    // Only who stayed matters here, so both lists are sorted by address.
    std::ranges::sort(kept);
    std::ranges::sort(left);
    EXPECT_EQ(kept, left);
}

TEST_F(SquadState, ThePathLineLiesOnTheGroundUnderTheMen) {
    Squad &squad = Muster({.count = 3, .dress = [](Node &node) { node.Add<LineRenderer>(); }});
    const auto &line = squad.GetNode().Require<LineRenderer>();
    MarchTo(squad, {0, 30});
    app.Frames();
    EXPECT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetSortingLayer(), SortingLayer::Ground);
}

TEST_F(SquadState, TrainingKeepsEachMansShareOfHisHealth) {
    Squad &squad = Muster({.count = 2});
    squad.Units()[0]->SetHealth(50);
    DSUnitStats trained;
    trained.health.SetValue(120);
    // Half of 100 becomes half of 120, so the wounded man has 60; with the other man's full 120
    // the squad has 180.
    squad.SetUnitsStats(trained);
    EXPECT_EQ(squad.Units()[0]->Health(), 60);
    EXPECT_EQ(squad.SquadHealth(), 180);
}

TEST_F(SquadState, AMarkedRecruitJoinsRanksThatHaveRoom) {
    Squad &squad = Muster({.count = 10, .player = true});
    Unit &near = SpawnRecruit({0, 5});
    Unit &unmarked = SpawnRecruit({2, 5});
    Unit &far = SpawnRecruit({0, 40});
    near.SetSelected(true);
    far.SetSelected(true);
    app.Seconds(2);
    EXPECT_FALSE(near.squad) << "the squad is full";

    squad.SetCurrentFormation(PHALANX);
    squad.Units()[0]->Death(true);
    // Index 0 now names another man, the one who closed up after the first death.
    squad.Units()[0]->Death(true);
    app.Seconds(2);
    EXPECT_FALSE(near.squad) << "the squad is in phalanx";

    squad.SetCurrentFormation(RANKS);
    app.Seconds(2);
    // The recruit goes to the end of the order and takes over the squad's layer and stats. The
    // unmarked man close by and the marked one 40 away stay out.
    EXPECT_EQ(squad.Units().back().Get(), &near);
    EXPECT_EQ(near.GetNode().GetLayer(), Layers::ALLY);
    EXPECT_EQ(near.Stats().attackDistance, squad.GetUnitStats().attackDistance);
    EXPECT_FALSE(unmarked.squad || far.squad);
}

/// As a first level found them: a full squad of spearmen marched onto six marked recruits, who
/// then stood against its front, and it must not mistake them for foes. Six marked enemies in the
/// same place are struck, so the men can reach them there.
TEST_F(SquadState, RecruitsPressedAgainstAFullSquadAreLeftWholeAndOneJoinsWhenAPlaceOpens) {
    for (const bool recruits : {true, false}) {
        SCOPED_TRACE(recruits ? "recruits" : "enemies");
        const Vec2 home{recruits ? 0.0F : 60.0F, 0};
        Squad &squad = Muster({.position = home, .player = recruits});
        std::vector<std::pair<Ref<Unit>, float>> strays;
        for (int i = 0; i < 6; ++i) {
            // A block of three by two, with x from -4 to -2 and y from 3 to 4. The march below
            // aims at its centre, (-3, 3.5).
            const Vec2 at =
                home + Vec2{-4.0F + static_cast<float>(i % 3), 3.0F + static_cast<float>(i / 3)};
            // Enemies in a phalanx that faces away: they stand and strike nobody.
            Unit &stray = recruits ? SpawnRecruit(at)
                                   : Soldier({.side = ENEMY, .position = at, .formation = PHALANX});
            stray.SetSelected(true);
            strays.emplace_back(&stray, stray.Health());
        }
        MarchTo(squad, home + Vec2{-3, 3.5F});
        app.Seconds(15);

        int struck = 0;
        // A stray who died leaves an empty Ref and counts as struck.
        for (const auto &[stray, health] : strays)
            struck += !stray || stray->Health() < health ? 1 : 0;
        if (!recruits) {
            EXPECT_EQ(struck, 6);
            continue;
        }
        // Has to stop the test on failure, because the loop below uses the strays without checking
        // that they still exist.
        ASSERT_EQ(struck, 0);
        EXPECT_FALSE(squad.InFight());
        EXPECT_EQ(squad.UnitCount(), 30);
        for (const auto &[stray, health] : strays)
            EXPECT_FALSE(stray->squad);

        squad.Units().back()->Death(true);
        app.Seconds(2);
        EXPECT_EQ(squad.UnitCount(), 30) << "nobody took the open place";
    }
}

} // namespace
} // namespace lochos::test
