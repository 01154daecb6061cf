/*
 * Checks what skills and thrown consumables do to squads on a field as time passes. Tests place a
 * squad, put passive targets at an offset from the middle of the field, use an item, and then run
 * the battle for set times, reading wounds, stat modifiers or particles on the way. Using an item
 * returns only whether it was accepted; its effect comes later, so most checks depend on how much
 * time has passed. A second fixture extends the first for pilums and counts those reported as
 * thrown.
 */
#include "battle/skills/arrows_valley.h"
#include "battle/skills/consumable_pilums_volley.h"
#include "battle/skills/pilums_volley.h"
#include "battle/skills/skill_arrows_valley.h"
#include "battle/skills/skill_bash.h"
#include "battle/skills/skill_buff_self.h"
#include "data/text/localized_strings.h"
#include "engine/scene/scene.h"
#include "support/field_stage.h"
#include "ui/dialogs/toast.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using enum FormationStats::Formations;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 MIDDLE = FieldStage::MIDDLE;

class Skills : public testing::Test {
protected:
    // Init must come first, as it hands over the owner and the aim that Execute works with.
    static bool Use(Executable &item, const Executable::Args &args) {
        item.Init(args);
        return item.Execute(item.DefaultStats());
    }
    static bool Use(std::string_view skill, Squad &owner) {
        return Use(Item::Load<Skill>(skill), {.owner = &owner});
    }
    /// Men who do not strike back and have nothing to stop a missile with.
    Squad &Targets(Vec2 position, int count = 30, UnitFraction side = UnitFraction::ENEMY) {
        Squad &squad = SpawnSquad({.side = side,
                                   .position = MIDDLE + position,
                                   .heading = 180,
                                   .count = count,
                                   .shield = "shield_none"});
        // Wounds counts on this number for each man, so the two must change together.
        squad.unitStats.health = 1000;
        squad.unitStats.attack = 0;
        app.Frames(2);
        return squad;
    }
    // What the targets have lost in all: ten men with 9950 health left between them have 50
    // wounds.
    static float Wounds(const Squad &targets) {
        return 1000 * static_cast<float>(targets.UnitCount()) - targets.SquadHealth();
    }
    /// The owner's only soldier has the returned one exactly so far in front of him.
    Unit &Opponent(const Squad &owner, float distance) {
        // Created well away from the middle, so that nothing reaches him in the frames that
        // Targets runs before he is moved.
        Unit &unit = *Targets({30, 30}, 1).Units().front();
        const Vec2 spot = owner.Units().front()->Position() + Vec2{0, distance};
        unit.GetNode().SetPosition(spot);
        // His place in the squad moves along with him; otherwise he would walk back to it and out
        // of reach.
        unit.TargetMovePositionObject->GetNode().SetPosition(spot);
        return unit;
    }

    FieldStage app;
};

TEST_F(Skills, AForbiddenFormationRefusesWithAToast) {
    Squad &squad = app.Muster({.formation = PHALANX});
    EXPECT_FALSE(Use("charge", squad));
    EXPECT_FALSE(squad.Charging());
    EXPECT_TRUE(Toast::Instance()->GetNode().IsActive());
}

TEST_F(Skills, AChargeThrowsMenDownAndEnds) {
    Squad &squad = app.Muster({.player = true});
    const Squad &enemy = Targets({0, 10});
    // Read before the charge, as the measure for both the gain in speed and its end.
    const float speed = squad.CurrentSpeed();
    ASSERT_TRUE(Use("charge", squad));
    EXPECT_GT(squad.CurrentSpeed(), speed * 1.5F);
    EXPECT_TRUE(
        app.RunUntil([&] { return std::ranges::count_if(enemy.Units(), &Unit::Fallen) >= 6; }, 3));
    EXPECT_GT(Wounds(enemy), 0);
    app.Seconds(3);
    // The squad is back at its former speed, so nothing of the bonus remains.
    EXPECT_FLOAT_EQ(squad.CurrentSpeed(), speed);
}

// The second order comes 2 seconds after the first. The first check is 1 second after the first
// order alone would have run out, the last 0.1 seconds after the second one ends. The ranks must
// thus hold through the former and leave no trace at the latter.
TEST_F(Skills, ClosedRanksLastTheirTimeEvenWhenOrderedTwice) {
    Squad &squad = app.Muster();
    const UnitStats before = squad.GetUnitStats();
    const float duration = Item::Load<SkillBuffSelf>("rally_ranks").defaultStats.Duration();

    ASSERT_TRUE(Use("rally_ranks", squad));
    app.Seconds(2);
    ASSERT_TRUE(Use("rally_ranks", squad));
    app.Seconds(duration - 1);
    // Read from a soldier, to show that the squad's bonus reaches its men.
    EXPECT_GT(squad.Units().front()->Stats().defence, before.defence);
    EXPECT_LT(squad.GetUnitStats().speed, before.speed);
    app.Seconds(1.1F);
    EXPECT_EQ(squad.GetUnitStats(), before);
}

TEST_F(Skills, ThePushStrikesOnceAtSpearpointAndThenAdvances) {
    Squad &squad = SpawnSquad({.position = MIDDLE, .count = 1, .formation = PHALANX});
    // Ordinary blows do no harm, so the push accounts for all that the enemy loses.
    squad.unitStats.attack = 0;
    app.Seconds(1);
    auto &push = Item::Load<SkillBash>("phalanx_push");
    const auto &stats = push.defaultStats;
    const Damage plain = squad.GetUnitStats().damage;

    ASSERT_TRUE(Use("phalanx_push", squad));
    // Each check stands a little off a phase boundary: first 0.1 seconds before the delay ends,
    // then just after it. The later steps are whole phase lengths, so they keep that small lead.
    app.Seconds(stats.delay - 0.1F);
    EXPECT_THAT(squad.StatsModifiers(), IsEmpty());
    // Placed at the full reach of the spear just before the strike, so that he has no time to
    // change the distance.
    const Unit &enemy = Opponent(squad, squad.GetUnitStats().attackDistance);
    app.Seconds(0.2F);
    EXPECT_THAT(squad.StatsModifiers(), ElementsAre(stats.firstPhaseModifyer));
    // Kept for the comparison below, as the raised damage lasts only as long as the first phase.
    const Damage thrust = squad.GetUnitStats().damage;
    EXPECT_GT(thrust.baseDamage, plain.baseDamage);

    app.Seconds(stats.firstPhaseDuration);
    EXPECT_THAT(squad.StatsModifiers(), ElementsAre(stats.secondPhaseModifyer));
    app.Seconds(stats.secondPhaseDuration);
    EXPECT_THAT(squad.StatsModifiers(), IsEmpty());
    // Exactly one thrust; a second hit would double the loss.
    EXPECT_NEAR(1000 - enemy.Health(), thrust.baseDamage + thrust.armourDamage, 0.01);
    EXPECT_FALSE(enemy.Fallen());
}

TEST_F(Skills, TheShieldBashKnocksDownAndNeedsAShieldAndAClearHead) {
    // Stands 40 units aside, out of the way of the squad mustered next.
    EXPECT_FALSE(Use("shield_bash", app.Muster({.position = {-40, 0}, .shield = "shield_none"})));
    EXPECT_TRUE(Toast::Instance()->GetNode().IsActive());

    Squad &squad = app.Muster({.count = 1});
    const Unit &enemy = Opponent(squad, 1.2F);
    // A stunned man's bash is still accepted, but it strikes nobody.
    squad.Units().front()->TakeStan(1);
    ASSERT_TRUE(Use("shield_bash", squad));
    app.Seconds(1.2F);
    EXPECT_EQ(enemy.Health(), 1000);

    // By now 1.2 seconds have passed and the stun of 1 second is over, so the same bash works.
    ASSERT_TRUE(Use("shield_bash", squad));
    app.Seconds(0.5F);
    EXPECT_TRUE(enemy.Fallen());
    EXPECT_LT(enemy.Health(), 1000);
}

TEST_F(Skills, TwoPhasesAreDescribedApartFromTheCooldown) {
    const Description bash = Item::Load<Skill>("shield_bash").DefaultStats()->GetDescription();
    // Asserted, because the lines below read the first and the third entry.
    ASSERT_EQ(bash.constraints.size(), 3U);
    EXPECT_EQ(bash.constraints[0].description, LocalizedStrings::two_phases_skill());
    EXPECT_EQ(bash.constraints[2].name, LocalizedStrings::cooldown());
    EXPECT_EQ(bash.secondStats.back().name, LocalizedStrings::duration());

    const Description buff = Item::Load<Skill>("rally_ranks").DefaultStats()->GetDescription();
    EXPECT_THAT(buff.constraints, IsEmpty());
    EXPECT_THAT(buff.secondStats, IsEmpty());
    // With a single phase the cooldown closes the ordinary stats; with two it stands among the
    // constraints.
    EXPECT_EQ(buff.stats.back().name, LocalizedStrings::cooldown());
}

TEST_F(Skills, ArrowsWarnFirstThenFallInTheirCircleOnFriendOrFoe) {
    Squad &squad = app.Muster({.player = true});
    // Around the aim, enemies stand 2 units above it and allies 1 below; the bystanders are 10
    // above.
    const Squad &enemy = Targets({20, 12}, 10);
    const Squad &friends = Targets({20, 9}, 10, UnitFraction::ALLY);
    const Squad &bystanders = Targets({20, 20}, 10);
    const Vec2 aim = MIDDLE + Vec2{20, 10};
    auto &skill = Item::Load<SkillArrowsValley>("arrowWalley");
    ASSERT_TRUE(Use(skill, {.owner = &squad, .castPosition = aim, .castRotation = 300}));

    // Held by a Ref because the volley removes itself, which the last line of the test waits for.
    const Ref volley = &Scene::Get().FindComponent<ArrowsValley>()->GetNode();
    const auto &warning = volley->Child(0).Require<ParticleSystem>();
    // The time is counted from the landing of the first warning arrow, not from the order.
    ASSERT_TRUE(
        app.RunUntil([&] { return std::ranges::any_of(warning.Particles(), &Particle::landed); }));
    app.Seconds(1.5F);
    EXPECT_EQ(Wounds(enemy) + Wounds(friends), 0) << "there is time to raise shields";

    app.Seconds(1.7F);
    // An arrow that hits a man disappears, so those left are the ones that stuck in the ground.
    const auto stuck = volley->Require<ParticleSystem>().Particles();
    for (const Particle &arrow : stuck) {
        EXPECT_TRUE(arrow.landed);
        EXPECT_LT(Distance(arrow.position, aim), skill.stats.radius * 1.2F);
    }
    const float each = skill.stats.damage.baseDamage + skill.stats.damage.armourDamage;
    // Wounds divided by the harm of one arrow give the hits, and hits and stuck arrows together
    // must make one more than countOfArrows. With a count of 20 and 15 stuck, 6 must have hit.
    EXPECT_FLOAT_EQ((Wounds(enemy) + Wounds(friends)) / each,
                    static_cast<float>(skill.stats.countOfArrows + 1 - std::ssize(stuck)));
    EXPECT_GT(Wounds(enemy), 0);
    EXPECT_GT(Wounds(friends), 0);
    EXPECT_EQ(Wounds(bystanders), 0);
    EXPECT_TRUE(app.RunUntil([&] { return !volley; }, 4));
}

class Pilums : public Skills {
protected:
    Pilums() {
        pilums.CallbackUsedCount.Add(&app, [this](int count, Squad *) { thrown += count; });
    }
    // True means only that the order was accepted; the count of thrown pilums changes later, when
    // they leave the hands.
    bool Throw(Squad &squad, Vec2 aim, int count) {
        return Use(pilums, {.owner = &squad, .castPosition = aim, .count = count});
    }

    // Loaded after the base class has set up its stage, and before the constructor adds its
    // callback to it.
    ConsumablePilumsVolley &pilums = Item::Load<ConsumablePilumsVolley>("pilums");
    int thrown = 0;
};

TEST_F(Pilums, FlyTheirFullReachOverTheThrowersHeads) {
    Squad &squad = app.Muster({.count = 12, .player = true});
    const float health = squad.SquadHealth();
    const Squad &inReach = Targets({-2, pilums.stats.distance - 2}, 4);
    const Squad &beyond = Targets({0, pilums.stats.distance + 6});

    // A throw of no pilums is refused.
    EXPECT_FALSE(Throw(squad, MIDDLE, 0));
    // The aim is only 3 units ahead, yet men near the full distance are hit: it gives the
    // direction, not the range.
    ASSERT_TRUE(Throw(squad, squad.CenterSquad() + Vec2{0, 3}, 20));
    app.Seconds(0.9F);
    EXPECT_EQ(thrown, 0);
    app.Seconds(1.5F);
    // 20 were asked for, but each of the 12 men throws one.
    EXPECT_EQ(thrown, 12);
    EXPECT_GT(Wounds(inReach), 0);
    EXPECT_EQ(Wounds(beyond), 0);
    EXPECT_EQ(squad.SquadHealth(), health);
    EXPECT_FALSE(Scene::Get().FindComponent<PilumsVolley>());
}

TEST_F(Pilums, WithoutAnAimGoTheWayTheSquadFaces) {
    Squad &squad = app.Muster({.heading = 90});
    app.Seconds(3);
    // An aim at the squad's own centre has no direction, so the heading has to decide.
    ASSERT_TRUE(Throw(squad, squad.CenterSquad(), 5));
    // Long enough for the pilums to leave the hands, and short enough to find them still in the
    // air.
    app.Seconds(1.1F);
    const auto flying = Scene::Get().FindComponent<PilumsVolley>()->pSys->Particles();
    ASSERT_EQ(flying.size(), 5U);
    // A heading of 90 points left, so the full speed shows as a negative x.
    EXPECT_NEAR(flying.front().velocity.x, -pilums.stats.speed, 0.01);
}

TEST_F(Pilums, ASquadThatIsGoneThrowsNothing) {
    Squad &squad = app.Muster();
    ASSERT_TRUE(Throw(squad, MIDDLE + Vec2{0, 10}, 30));
    // Goes after the order was accepted but before the throw, so the delayed part must cope with a
    // missing owner.
    squad.GetNode().Destroy();
    app.Seconds(1.2F);
    EXPECT_EQ(thrown, 0);
}

} // namespace
} // namespace lochos::test
