/*
 * Plays the market screen by dragging pieces between goods, squad, bag and supplies, and checks
 * prices, refusals and stock. Most tests set up bag, unlocked kinds or worn pieces first and open
 * the market after that, then set the money to the exact sum that a trade needs or to one coin
 * less. Move returns the text of the toast, so an empty string means that nothing was refused.
 * Money and stock are read from the live data, and counts in cells from the screen. The sums rest
 * on a squad of 30 and a stock of 30 for an unlocked kind.
 */
#include "battle/items/inventory.h"
#include "data/progress/player_progress.h"
#include "data/text/localized_strings.h"
#include "engine/core/number_pattern.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/live_records.h"
#include "screens/market/market_consumables_ui.h"
#include "screens/market/market_inventory_ui.h"
#include "support/market_stage.h"
#include "ui/dialogs/stats_block.h"
#include "ui/dialogs/tips_panel.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using enum EquipmentStats::Durability;
using Texts = LocalizedStrings;

class Trading : public testing::Test, public MarketStage {
protected:
    static DSPlayerScore::Score &Silver() { return LiveProgress().Score().silver; }
    // The price of one piece is multiplied here, so the expected sums do not depend on how a stack
    // computes its total.
    static float Worth(std::string_view name, int count, EquipmentStats::Durability wear = NEW) {
        return static_cast<float>(Pieces(name, 1, wear).equipmentStats.Cost() * count);
    }
    static void Unlock(std::string_view name) {
        LiveProgress().GetEquipment().AllowThisEquipment(Pieces(name, 1).equipmentStats);
    }
    static void Pack(int cell, const EquipmentStack &stack) {
        PlayerInventory().SetCell(cell, &stack);
    }
    static bool Wears(std::string_view name) {
        const EquipmentStats kind = Pieces(name, 1).equipmentStats;
        return PlayerInventory().Worn(kind.type)->equipmentStats.Equals(kind);
    }
    // Kind and wear both have to match, and a stack that is not there counts as 0.
    static int InStock(std::string_view name, EquipmentStats::Durability wear = NEW) {
        for (const auto &stack : MarketInventoryUI::Instance()->GetStock())
            if (stack->equipmentStats.Equals(Pieces(name, 1, wear).equipmentStats))
                return stack->Count();
        return 0;
    }
};

TEST_F(Trading, ASwapCostsTheDifferenceAndNotACoinLess) {
    Unlock("weapon_kopis");
    OpenMarket();
    // The worn spears are taken in payment, so only the difference to the price of 30 kopis has to
    // be in the purse.
    const float difference = Worth("weapon_kopis", 30) - Worth("weapon_doru", 30);
    const std::string damage = UiDriver::TextOf("baseDamage/Value");

    Silver().SetValue(difference - 1);
    EXPECT_EQ(Move(PieceOf("Goods", "weapon_kopis"), "Weapon"), Texts::toast_not_enough_silver());
    EXPECT_TRUE(Wears("weapon_doru"));

    Silver().SetValue(difference);
    EXPECT_EQ(Move(PieceOf("Goods", "weapon_kopis"), "Weapon"), "");
    EXPECT_TRUE(Wears("weapon_kopis"));
    EXPECT_EQ(Silver().Value(), 0);
    EXPECT_EQ(InStock("weapon_kopis"), 0);
    // The 30 spears in stock from the start and the 30 the squad has handed over.
    EXPECT_EQ(InStock("weapon_doru"), 60);
    EXPECT_NE(UiDriver::TextOf("baseDamage/Value"), damage);
}

TEST_F(Trading, ASwordReachesOnTheStatsSheetAsFarAsItsTipSays) {
    constexpr std::array SWORDS{"weapon_knife", "weapon_cudgel", "weapon_ksifos", "weapon_kopis"};
    for (const char *sword : SWORDS)
        Unlock(sword);
    Silver().SetValue(100'000);
    OpenMarket();
    for (const char *sword : SWORDS) {
        SCOPED_TRACE(sword);
        ASSERT_EQ(Move(PieceOf("Goods", sword), "Weapon"), "");
        const float reach = Pieces(sword, 1).equipmentStats.attackDistance;
        // The sheet rounds to one decimal and adds "(0)", while the tip below shows up to two
        // decimals, so the same reach is formatted in two ways.
        EXPECT_EQ(UiDriver::TextOf("attackDistance/Value"), FormatNumber(reach, "##0.#") + "(0)");

        ui.Click("Weapon/Piece");
        // Stays empty if the tip has no row for the reach, and the comparison below then fails.
        std::string tip;
        for (const StatsBlock *row :
             TipsPanel::Instance()->statsPanel->GetAllInChildren<StatsBlock>())
            if (row->Name->Text() == Texts::attackDistance())
                tip = row->Value->Text();
        EXPECT_EQ(tip, FormatNumber(reach, "0.##"));
        TipsPanel::Instance()->Hide();
    }
}

TEST_F(Trading, PiecesOfAnotherCurrencyAreCreditedButLowerNoPrice) {
    const EquipmentStack imperial = Pieces("helmet_imperial", 1);
    ASSERT_EQ(imperial.equipmentMainProperties.currency, Currency::GOLD);
    PlayerInventory().SetHelmet(&imperial);
    Unlock("helmet_montefortino");
    OpenMarket();
    ui.Click("HelmetPage");

    // The 30 imperial helmets are worth gold, so they take nothing off the silver price: one coin
    // below the full price is still refused.
    Silver().SetValue(Worth("helmet_montefortino", 30) - 1);
    EXPECT_EQ(Move("Goods/Piece", "Helmet"), Texts::toast_not_enough_silver());
    Silver().Add(1);
    Move("Goods/Piece", "Helmet");
    EXPECT_EQ(Silver().Value(), 0);
    // The old helmets are paid out in their own currency.
    EXPECT_EQ(LiveProgress().Score().gold.Value(), Worth("helmet_imperial", 30));
}

TEST_F(Trading, ABagCellFillsUpToOnePieceASoldierAndSellsWhole) {
    Pack(0, Pieces("weapon_doru", 10));
    Pack(1, Pieces("weapon_doru", 12, DAMAGED));
    OpenMarket();
    // 12 spears cannot arm 30 soldiers.
    EXPECT_EQ(Move("Bag1", "Weapon"), Texts::toast_not_enough_equipment_count());
    Silver().SetValue(Worth("weapon_doru", 30));

    Move("Goods/Piece", "Bag1"); // Another state of wear.
    Move("Goods/Piece", "Bag0");
    Move("Goods/Piece", "Bag0");
    // The first drag fills the cell from 10 to 30 and the second finds no room. So 20 are bought:
    // of the money for 30 the price of 10 is left, and 10 stay in stock.
    EXPECT_EQ(UiDriver::TextOf("Bag0"), "30");
    EXPECT_EQ(Silver().Value(), Worth("weapon_doru", 10));
    EXPECT_EQ(InStock("weapon_doru"), 10);

    Move("Bag1", "Armoury");
    EXPECT_EQ(PlayerInventory()[1], nullptr);
    EXPECT_EQ(InStock("weapon_doru", DAMAGED), 12);
    EXPECT_EQ(Silver().Value(), Worth("weapon_doru", 10) + Worth("weapon_doru", 12, DAMAGED));
}

TEST_F(Trading, TheSquadKeepsAWeaponAndNeverAShieldWithAPike) {
    Pack(0, Pieces("weapon_wings_sarrisa", 30));
    ASSERT_FALSE(PlayerInventory()[0]->equipmentStats.canUseWithShield);
    OpenMarket();
    EXPECT_EQ(Move("Weapon", "Bag1"), Texts::toast_cant_drop_weapon());
    EXPECT_EQ(Move("Helmet", "Bag1"), Texts::toast_cant_drop());
    // The shield is still worn at this point. Once it is in the bag the same drag succeeds, and
    // then it is the shield that cannot come back.
    EXPECT_EQ(Move("Bag0", "Weapon"), Texts::toast_cant_use_with_shield());
    EXPECT_EQ(Move("Shield", "Bag1"), "");
    EXPECT_EQ(Move("Bag0", "Weapon"), "");
    EXPECT_EQ(Move("Bag1", "Shield"), Texts::toast_cant_use_with_current_weapon());
    EXPECT_TRUE(Wears("weapon_wings_sarrisa"));
    EXPECT_TRUE(Wears("shield_none"));
}

TEST_F(Trading, ASwapIsRefusedWhenTheOldPiecesHaveNowhereToGo) {
    // One more than the squad needs: after a swap the 31st kopis would still occupy the cell, and
    // the old spears could not go there.
    Pack(0, Pieces("weapon_kopis", 31));
    const EquipmentStack wornSpear = Pieces("weapon_doru", 1, WORN);
    PlayerInventory().SetWeapon(&wornSpear);
    OpenMarket();
    EXPECT_EQ(Move("Bag0", "Weapon"), Texts::toast_cant_drop());

    // Cuts the stock down to a single place, taken by the goods on show, so the market has no room
    // for the worn spears either.
    MarketInventoryUI::Instance()->items.resize(1);
    Silver().SetValue(1000);
    EXPECT_EQ(Move("Goods/Piece", "Weapon"), Texts::toast_cant_drop());
    Move("Bag0", "Armoury");
    // Refused moves must leave everything as it was: the worn spears, all 31 kopis and the money.
    EXPECT_EQ(PlayerInventory().Weapon()->equipmentStats.durability, WORN);
    EXPECT_EQ(PlayerInventory()[0]->Count(), 31);
    EXPECT_EQ(Silver().Value(), 1000);
}

TEST_F(Trading, ANewKindIsMarkedUntilItIsRead) {
    Unlock("body_linotorax");
    OpenMarket();
    const auto marked = [](const char *path) {
        return UiDriver::Find(path).FindDescendant("NewKind")->IsActive();
    };
    // The weapons are on show first, so the new armour is announced by the mark on its page alone.
    EXPECT_FALSE(marked("Goods/Piece"));
    EXPECT_TRUE(marked("BodyPage"));
    ui.Click("BodyPage");
    // Opening the page is not enough to clear the mark; only reading the piece's tip is, and it
    // clears the page's mark as well.
    EXPECT_TRUE(marked("Goods/Piece"));

    ui.Click("Goods/Piece");
    EXPECT_EQ(TipsPanel::Instance()->name->Text(), Texts::equipment_body_linotorax_name());
    EXPECT_FALSE(marked("Goods/Piece"));
    EXPECT_FALSE(marked("BodyPage"));
}

TEST_F(Trading, FullSuppliesCostAndRefundTheirPriceAndRemnantsNothing) {
    auto &pilums = Item::Load<Consumable>("pilums_light");
    const ConsumableStack remnant(&pilums, pilums.DefaultStats(), 7);
    // An empty supply with the same kind as the remnant, so the first slot has a kind but no
    // pieces.
    const ConsumableStack usedUp(remnant, 0);
    PlayerInventory().SetFirstConsumable(&usedUp);
    PlayerInventory().SetSecondConsumable(&remnant);
    OpenMarket();
    const auto reminded = [] {
        return UiDriver::Find("ToBattle/SupplyReminder").Require<Image>().Enabled();
    };
    const auto price = static_cast<float>(pilums.DefaultStats()->As<ISkillCostable>()->Cost());
    EXPECT_EQ(MarketConsumablesUI::Instance()->GetStock().size(), 4);
    EXPECT_TRUE(reminded());

    EXPECT_EQ(Move(PieceOf("Stall", "pilums_light"), "Supply0"), Texts::toast_not_enough_silver());
    Silver().SetValue(price);
    Move(PieceOf("Stall", "pilums_light"), "Supply1"); // Taken.
    Move(PieceOf("Stall", "pilums_light"), "Supply0");
    // The drag onto the slot with 7 pieces was refused and cost nothing, so the money sufficed for
    // exactly one full supply.
    EXPECT_EQ(Silver().Value(), 0);
    EXPECT_EQ(UiDriver::TextOf("Supply1"), "7");
    EXPECT_FALSE(reminded());

    Move("Supply1", "Stall");
    EXPECT_EQ(Silver().Value(), 0);
    Move("Supply0", "Stall");
    EXPECT_EQ(Silver().Value(), price);
    // The remnant of 7 comes on top of the four stacks of the start, and the full supply is back
    // among them.
    EXPECT_EQ(MarketConsumablesUI::Instance()->GetStock().size(), 5);
}

TEST_F(Trading, APieceAndAStockRefuseWhatIsNotTheirs) {
    OpenMarket();
    auto &piece = UiDriver::Find("Goods/Piece").Require<DragEquipment>();
    EXPECT_THROW(piece.SetStack(std::make_shared<SkillStack>()), std::invalid_argument);
    // The refused stack must not have replaced or changed the one that the piece already held.
    EXPECT_EQ(piece.EquipStack().Count(), 30);
    // The kopis has not been unlocked in this test, so the stock has none to give.
    EXPECT_THROW(MarketInventoryUI::Instance()->RemoveFtomInventory(Pieces("weapon_kopis", 1)),
                 std::logic_error);
}

} // namespace
} // namespace lochos::test
