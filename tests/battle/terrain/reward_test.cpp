/*
 * Breaks batches of crates and compares the money credited with the equipment left on the ground.
 * A crate gives one or the other, so the pieces lying there tell how many crates paid money. The
 * reward tables live in the test and are handed to the manager by address, which lets the loop
 * change the money between batches.
 */
#include "../battle_fixture.h"

#include "battle/ai/level_tables.h"
#include "battle/items/money.h"
#include "battle/terrain/drop_on_break.h"
#include "battle/terrain/dropped_item.h"
#include "battle/terrain/durabilityable.h"
#include "content/battle/furniture.h"
#include "data/progress/player_progress.h"
#include "level/flow/game_manager.h"
#include "support/game_stage.h"

namespace lochos::test {
namespace {

TEST(Reward, ABrokenCrateGivesEitherPendingMoneyOrEquipmentOnTheGround) {
    GameStage app;
    DSPlayerScore &score = GameManager::Instance()->Progress().Score();
    SOSquadSpawnerEquipmentResourse equipment;
    equipment.equipmentByLevel = {
        {{&Item::Load<Equipment>("weapon_kopis")}, {EquipmentStats::Durability::WORN}}};
    SOSquadSpawnerMoneyResourse money;
    SOCount pieces;
    pieces.minCount = pieces.maxCount = 3;
    SOCount coins;

    auto &tables = Node::Create("Rewards").Add<DropOnBreakResourcesManager>();
    tables.equipmentResourse = &equipment;
    tables.equipmentCount = &pieces;
    tables.moneyResourse = &money;
    tables.moneyCount = &coins;

    constexpr int CRATES = 20;
    const Template block("Block", [](Node &node) {
        node.Add<ResetAllDropOnBreakComponents>();
        for (int i = 0; i < CRATES; ++i)
            AddCrate(node, {}, 0);
    });

    struct Case {
        const char *currency;
        int listed, paid;
    };
    // Gold is paid at far fewer than the listed count: 120 gives 2, and 30 still gives 1 rather
    // than nothing. Silver is paid as listed.
    for (const Case &c : {Case{"gold", 120, 2}, {"gold", 30, 1}, {"silver", 30, 30}}) {
        const Money &coin = Money::Load(c.currency);
        money.moneyByLevel = {{{&coin}}};
        coins.minCount = coins.maxCount = c.listed;
        // Both the pending money and the items on the ground are cleared, since the sums below
        // cover one batch only.
        score.ResetTempValues(Currency::ANY);
        DropingItemsManager::DroppedItemsContainer().DestroyChildren();

        const Node &crates = block.Instantiate();
        app.Frames();
        for (Durabilityable *crate : crates.GetAllInChildren<Durabilityable>())
            crate->BreakDown();

        // An equipment crate drops exactly three pieces, so a third of the pieces is the number of
        // such crates.
        const int withMoney = CRATES - DroppedCount() / 3;
        // Both kinds have to turn up for the sum to prove anything. It also ensures at least three
        // pieces for the loot checks after the loop.
        ASSERT_TRUE(withMoney > 0 && withMoney < CRATES);
        EXPECT_EQ(score.Pending(coin.currency).Value(), withMoney * c.paid);
    }

    const auto loot = DropingItemsManager::DroppedItemsContainer().GetAllInChildren<DroppedItem>();
    // Pieces do not share a stack, even when they are of the same kind.
    EXPECT_NE(loot[0]->Stack(), loot[1]->Stack());
    EXPECT_EQ(loot[0]->Stack()->equipmentStats.durability, EquipmentStats::Durability::WORN);
}

} // namespace
} // namespace lochos::test
