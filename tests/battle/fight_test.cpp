#include "battle_fixture.h"

#include "battle/stats/terrain_modifier.h"
#include "content/battle/furniture.h"
#include "content/common/common_scene.h"
#include "content/game.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

#include <map>

namespace lochos::test {
namespace {

constexpr int SEEDS = 3;
constexpr int LONGEST_FIGHT = 200;

struct Outcome {
    int seconds;
    /// Of the first squad; negative when the second is left standing.
    int survivors;
};

enum class Order { Attack, Hold };

/// The second squad comes at the first from the north, and they fight to the last man.
Outcome Fight(int seed, const SquadSetup &ours, SquadSetup theirs, Order order = Order::Attack) {
    AppConfig config = EmptyStage();
    config.seed = seed;
    TestApp app(config);
    theirs.side = ENEMY;
    theirs.position = {0, 12};
    theirs.heading = 180;
    const Ref first = &SpawnSquad(ours);
    const Ref second = &SpawnSquad(theirs);
    app.Frames(2);

    int seconds = 0;
    for (; first && second && seconds < LONGEST_FIGHT; ++seconds) {
        Mark(*second);
        if (order == Order::Attack)
            Attack(*first, *second);
        Attack(*second, *first);
        app.Seconds(1);
    }
    return {seconds, (first ? first->UnitCount() : 0) - (second ? second->UnitCount() : 0)};
}

TEST(Fight, EqualSquadsDecideItInAMinuteOrSo) {
    for (int seed = 1; seed <= SEEDS; ++seed) {
        const Outcome outcome = Fight(seed, {}, {});
        EXPECT_GE(outcome.seconds, 20);
        EXPECT_LE(outcome.seconds, 90);
    }
}

TEST(Fight, APhalanxBeatsRanksFromTheFrontAndLosesWhenTakenFromBehind) {
    for (int seed = 1; seed <= SEEDS; ++seed) {
        EXPECT_GT(Fight(seed, {.formation = PHALANX}, {}, Order::Hold).survivors, 10);
        EXPECT_LT(Fight(seed, {.heading = 180, .formation = PHALANX}, {}, Order::Hold).survivors,
                  -10);
    }
}

TEST(Fight, ArmourAndShieldsDecideBetweenEquals) {
    for (int seed = 1; seed <= SEEDS; ++seed) {
        EXPECT_GT(
            Fight(seed, {.helmet = "helmet_chalcidian", .body = "body_linotorax"}, {}).survivors,
            5);
        EXPECT_LT(Fight(seed, {.shield = "shield_none"}, {}).survivors, -5);
    }
}

/// Squads of every kind thrown at each other among obstacles, with men struck dead at random.
class Brawl : public testing::Test {
protected:
    static AppConfig Config() {
        AppConfig config = EmptyStage();
        config.setUp = [] {
            RegisterResources();
            return std::vector<SceneDefinition>{{"Field", BuildField}};
        };
        return config;
    }

    static void BuildField(Node &root) {
        AddCommonScene(root);
        AddStakes(root, {-6, 0}, 0);
        AddFence(root, {6, 0}, 30);
        AddCrate(root, {0, 3}, 0);
        AddHill(root, {0, 0}, {9, 7});
        AddTerrainZone(root, SOTerrainStatsModifier::Load("forest")).Add<CircleCollider>(5);
        Node &wall = root.AddChild("Wall");
        wall.SetLayer(Layers::WALL);
        wall.Add<BoxCollider>(Vec2{1, 30}, Vec2{12, 0});
    }

    void Reinforce() {
        constexpr std::string_view WEAPONS[] = {"weapon_doru", "weapon_kopis", "weapon_sarrisa"};
        for (std::size_t i = 0; i < squads.size(); ++i) {
            if (squads[i])
                continue;
            const float bearing = random.Range(0.0F, 360.0F);
            squads[i] = &SpawnSquad({.side = i % 2 == 0 ? UnitFraction::ALLY : ENEMY,
                                     .position = DirectionOf(bearing) * 10,
                                     .heading = bearing + 180,
                                     .count = random.Range(1, 24),
                                     .weapon = random.Pick(WEAPONS),
                                     .player = i == 0});
        }
        SpawnRecruit(random.InsideUnitCircle() * 10).SetSelected(true);
        app.Frames(2);
    }

    void GiveOrders(Squad &squad, const Squad &enemy) {
        Attack(squad, enemy);
        const int order = random.Range(0, 12);
        if (order < 3)
            squad.SetCurrentFormation(static_cast<FormationStats::Formations>(order));
        else if (order < 6 && !squad.Charging())
            squad.Charge(ChargeModifier(), 2);
        squad.UnitsContainer().SetActive(order != 11);
    }

    void StrikeDead(Squad &squad) {
        const std::vector<Ref<Unit>> units = squad.Units();
        const auto fallen = std::ranges::find_if(units, &Unit::Fallen, &Ref<Unit>::Get);
        Unit &unit = fallen != units.end() ? **fallen : *random.Pick(units);
        deaths["stunned"] += unit.Stanned();
        deaths["fallen"] += unit.Fallen();
        deaths["charging"] += unit.Charging();
        deaths["targeted"] += unit.CountOfEnemiesWhichTagtetThisUnit() > 0;
        deaths["hidden"] += !unit.IsActiveAndEnabled();
        deaths["last"] += units.size() == 1;
        unit.TakeDamage(1000, Squad::playerSquadInstance);
    }

    static void CheckBooks(const Squad &squad) {
        float health = 0;
        for (const Unit *unit : squad.Units()) {
            ASSERT_TRUE(unit && unit->IsAlive());
            ASSERT_LT(unit->Position().Length(), 500);
            health += unit->Health();
        }
        ASSERT_NEAR(squad.SquadHealth(), health, 0.1F);
    }

    TestApp app{Config()};
    Random random{7};
    std::array<Ref<Squad>, 4> squads;
    std::map<std::string, int> deaths;
};

TEST_F(Brawl, MenDieInEveryStateWithoutAnError) {
    app.Frames();
    for (int second = 1; second <= 180; ++second) {
        Reinforce();
        for (std::size_t i = 0; i < squads.size(); ++i)
            if (squads[i] && squads[i ^ 1U])
                GiveOrders(*squads[i], *squads[i ^ 1U]);
        app.Seconds(1);

        for (Squad *squad : squads) {
            if (!squad)
                continue;
            ASSERT_NO_FATAL_FAILURE(CheckBooks(*squad));
            if (random.Value() < 0.5F)
                StrikeDead(*squad);
        }
        // With the dying still on their feet, and the player's squad carried over.
        if (second % 30 == 0)
            Scene::Get().Load(0);
        app.Frames();
    }
    for (const auto &[state, count] : deaths)
        EXPECT_GT(count, 0) << state;
}

/// As a campaign found them: the last two men of the player's phalanx stand among the ranks of a
/// squad of swordsmen that marched onto their centre and faces its own way, with the pair at its
/// back; the three men whose places the pair holds are kept behind a wall.
TEST_F(BattleFixture, SwordsmenWhoMarchedPastAPhalanxOfTwoTurnOnIt) {
    AddWall({0, -8}, {12, 1});
    const Ref enemy = &SpawnSquad({.side = ENEMY, .count = 8, .weapon = "weapon_ksifos"});
    const Ref player = &SpawnSquad(
        {.position = {0, 1}, .heading = 180, .count = 2, .formation = PHALANX, .player = true});
    app.Frames(2);
    for (const int held : {1, 3, 4}) {
        Unit &man = *enemy->Units()[held];
        man.GetNode().SetPosition({man.Position().x, -9.5F});
    }

    const float health = player->SquadHealth();
    bool fought = false;
    for (int second = 0; second < 30 && player; ++second) {
        Attack(*enemy, *player);
        app.Seconds(1);
        fought |= enemy->InFight();
    }
    EXPECT_TRUE(fought);
    EXPECT_TRUE(!player || player->SquadHealth() < health) << "nobody struck the pair";
}

} // namespace
} // namespace lochos::test
