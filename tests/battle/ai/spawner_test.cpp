#include "battle/ai/squad_spawner.h"
#include "content/battle/battle_content.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "support/field_stage.h"

#include <gmock/gmock.h>

#include <set>

namespace lochos::test {
namespace {

using testing::ElementsAre;

const Curve DIAGONAL{{0, 0}, {1, 1}, {3, 3}};

template <class Draw> std::set<int> Drawn(Draw draw) {
    std::set<int> values;
    for (int i = 0; i < 300; ++i)
        values.insert(draw());
    return values;
}

TEST(SpawnerTables, PickTheContainerOfTheLevel) {
    const FieldStage app;
    const std::vector<std::string> names{"weapon_stick", "weapon_forks", "weapon_doru",
                                         "weapon_kopis"};
    SOSquadSpawnerEquipmentResourse table{.equipmentLevelDependency = DIAGONAL};
    EXPECT_FALSE(table.EquipmentByLevel());
    for (const std::string &name : names)
        table.equipmentByLevel.push_back(
            {{&Item::Load<Equipment>(name)}, {EquipmentStats::Durability::WORN}});

    for (const auto &[level, index] : {std::pair{0, 0U}, {2, 1}, {4, 2}, {8, 3}, {20, 3}}) {
        FieldStage::SetLevel(level);
        const EquipmentStats drawn = table.EquipmentByLevel()->equipmentStats;
        EXPECT_EQ(drawn.id, Item::Load<Equipment>(names[index]).stats.id) << level;
        EXPECT_EQ(drawn.durability, EquipmentStats::Durability::WORN);
    }
}

TEST(SpawnerTables, CountsSpreadWithinTheirBounds) {
    const FieldStage app;
    const SOCount count{.minCount = 2, .maxCount = 4};
    EXPECT_THAT(Drawn([&] { return count.RandomCount(); }), ElementsAre(2, 3, 4));

    const SOSquadSpawnerSquadPropertiesResourse squad{.countLevelDependency = DIAGONAL};
    for (const auto [level, least, most] : {std::array{0, 10, 15}, {4, 15, 25}, {8, 25, 30}}) {
        FieldStage::SetLevel(level);
        const std::set<int> counts = Drawn([&] { return squad.UnitCount(); });
        EXPECT_EQ(*counts.begin(), least);
        EXPECT_EQ(*counts.rbegin(), most);
    }
}

TEST(SquadSpawner, PutsASquadOfTheLevelInItsPlace) {
    FieldStage app;
    FieldStage::SetLevel(4);
    SOSquadSpawnerSquadPropertiesResourse properties{
        .squadStatsLevelDependency = DIAGONAL,
        .originSquad = Resources::Get().LoadTemplate(BattleTemplates::ENEMY_SQUAD),
        .minUnitStats = {60, 0.3F, 0.3F, 90, 30, 30, 360, 0, 0, 0},
        .maxUnitStats = {100, 0.3F, 0.3F, 90, 30, 30, 360, 0, 0, 0},
        .countLevelDependency = DIAGONAL,
        .unitCountDispersion = 0};
    const SOSquadSpawnerEquipmentResourse pikes{
        {}, {{{&Item::Load<Equipment>("weapon_sarrisa")}, {EquipmentStats::Durability::NEW}}}};
    const SOSquadSpawnerEquipmentResourse nothing;
    const Curve always{{0, 2}};
    const SOSquadSpawnerSkillsResourse skills{always, {}, {{{&Item::Load<Skill>("charge")}}}};
    const SOSquadSpawnerConsumablesResourse pilums{
        always, {}, {{{&Item::Load<Consumable>("pilums")}}}};
    const SOSquadSpawnerAISettingsResourse orders{.mode = AiSquadController::AiSquadBehaviour::HOLD,
                                                  .startFormation =
                                                      FormationStats::Formations::PHALANX,
                                                  .distancesOptions = {.radiusOfDefendArea = 7}};

    const Ref marker = &Node::Create("Marker");
    marker->SetPosition({40, 60});
    marker->AddChild("Look").SetLocalPosition({3, 0});
    auto &spawner = marker->Add<SquadSpawner>();
    spawner.squadProperties = &properties;
    spawner.weaponEquipment = &pikes;
    spawner.shieldEquipment = &nothing;
    spawner.skills = &skills;
    spawner.consumables = &pilums;
    spawner.aiSettings = &orders;
    app.Seconds(2);

    EXPECT_FALSE(marker);
    const Squad &squad = *Scene::Get().FindComponent<Squad>();
    EXPECT_LT(Distance(squad.CenterSquad(), {40, 60}), 1);
    EXPECT_NEAR(squad.Direction().x, 1, 0.01);
    EXPECT_EQ(squad.UnitCount(), 20);
    EXPECT_FLOAT_EQ(squad.SquadHealth(), 20 * 80);
    EXPECT_EQ(squad.Units().front()->GetNode().GetLayer(), Layers::ENEMY);
    EXPECT_EQ(squad.CurrentFormation(), FormationStats::Formations::PHALANX);
    EXPECT_GT(squad.GetUnitStats().attackDistance, 3);
    EXPECT_TRUE(squad.inventory.Shield()->equipmentStats.empty);
    EXPECT_TRUE(squad.inventory.FirstSkill()->GetSkill());
    EXPECT_FALSE(squad.inventory.SecondSkill()->GetSkill()) << "the same skill is not held twice";
    EXPECT_EQ(squad.inventory.SecondConsumable()->Count(), 20);
    EXPECT_EQ(squad.GetNode().Require<AiSquadController>().distancesOptions.radiusOfDefendArea, 7);
}

TEST(SquadSpawner, GivesItsSideAndSizeBeforeTheSquadWakes) {
    FieldStage app;
    const SOSquadSpawnerSquadPropertiesResourse properties{
        .originSquad = Resources::Get().LoadTemplate(BattleTemplates::ENEMY_SQUAD),
        .fraction = UnitFraction::NEUTRAL,
        .unitMinCount = 12,
        .unitMaxCount = 12};
    const SOSquadSpawnerAISettingsResourse orders;
    Node &marker = Node::Create("Marker");
    marker.AddChild("Look").SetLocalPosition({0, 3});
    auto &spawner = marker.Add<SquadSpawner>();
    spawner.squadProperties = &properties;
    spawner.aiSettings = &orders;
    app.Seconds(1);

    const Squad &squad = *Scene::Get().FindComponent<Squad>();
    EXPECT_EQ(squad.UnitCount(), 12);
    EXPECT_EQ(squad.SQUAD_ROWS_MAX(), 1);
    EXPECT_EQ(squad.UnitsContainer().GetLayer(), Layers::NEUTRAL);
    EXPECT_EQ(squad.Units().front()->GetNode().GetLayer(), Layers::NEUTRAL);
}

TEST(SquadlessUnitSpawner, ItsRecruitsJoinOnceMarked) {
    FieldStage app;
    Squad &player = app.Muster({.position = {2, -3}, .count = 10, .player = true});
    player.fullSquadUnitCount = 30;
    Resources::Get().LoadTemplate("Prefabs/Spawners/Recruits").Instantiate(FieldStage::MIDDLE, 0);
    app.Frames(2);
    const auto recruits = Scene::Get().Find("NeutralUnitsContainer")->GetAllInChildren<Unit>();
    ASSERT_FALSE(recruits.empty());
    app.Seconds(2);
    EXPECT_EQ(player.UnitCount(), 10);

    for (Unit *recruit : recruits)
        recruit->SetSelected(true);
    app.Seconds(2);
    EXPECT_EQ(player.UnitCount(), 10 + std::ssize(recruits));
}

} // namespace
} // namespace lochos::test
