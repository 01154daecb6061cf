/*
 * Draws squads from the enemy tables at many levels and checks that what comes out is usable,
 * grows with the level and leaves no equipment out of the campaign. The stage sets the level, and
 * the tables read it when they are asked, so SetLevel has to come before the draws. As the tables
 * choose by chance, each role is instantiated sixty times instead of once.
 */
#include "battle/terrain/drop_on_break.h"
#include "content/enemies/enemies_content.h"
#include "content/enemies/enemy_designs.h"
#include "engine/storage/resources.h"
#include "engine/storage/tuning.h"
#include "support/field_stage.h"

#include <gtest/gtest.h>

#include <set>

namespace lochos::test {
namespace {

using enum EquipmentStats::TypeOfEquipment;
using enum FormationStats::Formations;

constexpr int LAST_LEVEL = 8;

/// Calls `visit` with the marker of every role many times over, for all its posts to come up.
void ForManyMarkers(const std::function<void(const SquadSpawner &)> &visit) {
    for (const auto &role : LoadTuning<EnemyDesigns>("enemies").roles)
        for (int i = 0; i < 60; ++i) {
            Node &marker = Resources::Get()
                               .LoadTemplate(std::string(SPAWNER_FOLDER) + role.first)
                               .Instantiate();
            visit(marker.Require<SquadSpawner>());
            // The marker is destroyed right after the visit, so a visitor must copy what it wants
            // to keep.
            marker.DestroyImmediate();
        }
}

/// A refusal would show its toast to the player.
void ExpectUsable(const Executable &item, const SOSquadSpawnerAISettingsResourse &orders) {
    // An item may never be barred in ranks. It may be barred in a phalanx only if the squad's
    // orders do not let it form one.
    for (const auto formation : item.cantExecute) {
        EXPECT_NE(formation, RANKS);
        EXPECT_FALSE(formation == PHALANX && orders.reformOptions.canReformPhalanx)
            << item.mainProperties.pathToPrefab;
    }
}

TEST(EnemyTables, GiveASoundSquadAtAnyLevel) {
    const FieldStage app;
    // Goes below the first level and far past the last of the campaign, where the tables must
    // still have an answer.
    for (const int level : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 20, 1000}) {
        SCOPED_TRACE(level);
        FieldStage::SetLevel(level);
        ForManyMarkers([](const SquadSpawner &spawner) {
            const int count = spawner.squadProperties->UnitCount();
            EXPECT_TRUE(count >= 5 && count <= 30) << count;
            EXPECT_GT(spawner.squadProperties->GetUnitStats().health, 0);

            // Any slot but the weapon may come up empty. Empty stats are returned then, so that
            // the caller can test the shield without a case for null.
            const auto draw = [](const SOSquadSpawnerEquipmentResourse *table, auto slot) {
                const auto stack = table->EquipmentByLevel();
                EXPECT_TRUE(stack ? stack->equipmentStats.type == slot : slot != WEAPON);
                return stack ? stack->equipmentStats : EquipmentStats{.empty = true};
            };
            draw(spawner.helmetEquipment, HEAD);
            draw(spawner.bodyEquipment, BODY);
            const EquipmentStats weapon = draw(spawner.weaponEquipment, WEAPON);
            // A shield may be drawn only beside a weapon that can be used with one, and orders to
            // form a phalanx only beside a weapon that allows it.
            EXPECT_TRUE(draw(spawner.shieldEquipment, SHIELD).empty || weapon.canUseWithShield);
            EXPECT_TRUE(weapon.canReformToFhalanx ||
                        !spawner.aiSettings->reformOptions.canReformPhalanx);

            if (const auto skill = spawner.skills->SkillByLevel())
                ExpectUsable(*skill->GetItem(), *spawner.aiSettings);
            if (const auto consumable = spawner.consumables->ConsumableByLevel())
                ExpectUsable(*consumable->GetItem(), *spawner.aiSettings);
        });
    }
}

TEST(EnemyTables, GrowStrongerWithEveryLevel) {
    const FieldStage app;
    float before = 0;
    for (const int level : {1, 2, 4, 6, 8, 12, 20}) {
        FieldStage::SetLevel(level);
        // Adds up health times head count over the same number of markers at each level, so the
        // totals can be compared and lucky draws even out.
        float health = 0;
        ForManyMarkers([&health](const SquadSpawner &spawner) {
            health += spawner.squadProperties->GetUnitStats().health *
                      static_cast<float>(spawner.squadProperties->UnitCount());
        });
        EXPECT_GT(health, before) << level;
        before = health;
    }
}

TEST(EnemyTables, EveryPieceOfEquipmentCanBeFoundInTheCampaign) {
    const FieldStage app;
    // Breakable things are a second source of equipment besides the squads, and their table is
    // drawn from below as well.
    AddBreakableRewards(Node::Create("Rewards"));
    const DropOnBreakResources &rewards = *DropOnBreakResourcesManager::Instance();

    // Gathered over all the levels, since a piece needs to turn up only once in the whole
    // campaign.
    std::set<std::string> found;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        FieldStage::SetLevel(level);
        ForManyMarkers([&](const SquadSpawner &spawner) {
            for (const auto *table :
                 {spawner.helmetEquipment, spawner.bodyEquipment, spawner.shieldEquipment,
                  spawner.weaponEquipment, rewards.equipmentResourse})
                if (const auto stack = table->EquipmentByLevel())
                    found.insert(stack->equipmentMainProperties.pathToPrefab);
        });
        EXPECT_TRUE(rewards.moneyResourse->MoneyByLevel());
        EXPECT_GT(rewards.moneyCount->CountByLevel(), 0);
    }

    const auto pieces = Resources::Get().LoadAllComponents<Equipment>(Equipment::FOLDER);
    // Without this an empty folder would pass, because the loop below would have nothing to check.
    ASSERT_FALSE(pieces.empty());
    for (const Equipment *piece : pieces)
        EXPECT_TRUE(piece->stats.empty || found.contains(piece->mainProperties.pathToPrefab))
            << piece->mainProperties.pathToPrefab;
}

TEST(EnemyTables, ARowTakesOverAtItsLevel) {
    const FieldStage app;
    const Money *silver = &Money::Load("silver");
    const Money *gold = &Money::Load("gold");
    // Levels 0 to 2 give silver, as the first row also serves the levels below it, 3 gives gold,
    // and from 4 on the last row holds for good.
    const auto table =
        TableOf(std::vector<LevelRow<const Money *>>{{1, {silver}}, {3, {gold}}, {4, {silver}}});
    for (int level = 0; level <= 10; ++level) {
        FieldStage::SetLevel(level);
        EXPECT_EQ(table.MoneyByLevel(), level == 3 ? gold : silver) << level;
    }
}

} // namespace
} // namespace lochos::test
