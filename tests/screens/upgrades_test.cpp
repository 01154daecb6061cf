/*
 * Drives the market's skill and training screens by click and drag, then checks both what the
 * screen shows and the live progress record. The fixture writes the experience balance, opens the
 * market and picks a tab. A skill upgrade then takes two clicks, one on its card and one on the
 * tip's action, while a training row takes one. Messages that come back from a press or a drag are
 * compared with the toast texts, and an empty one means that the action went through.
 */
#include "battle/items/inventory.h"
#include "content/skills/skill_trees.h"
#include "data/progress/player_progress.h"
#include "data/text/localized_strings.h"
#include "engine/storage/resources.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "screens/live_records.h"
#include "screens/skills/skill_upgrade_button.h"
#include "screens/training/stats_upgrade.h"
#include "support/market_stage.h"
#include "ui/dialogs/tips_panel.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using Texts = LocalizedStrings;

class Upgrades : public testing::Test, public MarketStage {
protected:
    // Asks for the live record at each call instead of holding a reference, because some tests
    // reload or reset the progress halfway.
    static DSPlayerScore::Score &Experience() { return LiveProgress().Score().expirience; }
    static SkillUpgradeButton &Card(const std::string &key) {
        return UiDriver::Find(key).Require<SkillUpgradeButton>();
    }
    // Reads the lock from the progress record and not from the card, so a purchase that changed
    // only the screen would not count.
    static bool ChargeIsUnlocked() {
        const auto stats = LiveProgress().Skills().UpgradedStats(Item::Load<Skill>("charge"));
        return stats->As<ISkillLockable>()->Unlocked();
    }

    void Open(const char *tab, float experience) {
        Experience().SetValue(experience);
        OpenMarket();
        ui.Click(tab);
    }
    std::string Buy(const std::string &key) {
        ui.Click(key);
        return Press("TipAction2");
    }
    // The click on the card only opens its tip, so asking buys nothing. The tip is hidden again to
    // leave the screen clear for the next step.
    bool IsOnOffer(const std::string &key) {
        ui.Click(key);
        const bool offered = UiDriver::CanReach("TipAction2");
        TipsPanel::Instance()->Hide();
        return offered;
    }
};

TEST_F(Upgrades, ASkillIsUnlockedThenTakenAndItsSlotFollowsLaterUpgrades) {
    Open("StudiesTab", 0);
    EXPECT_EQ(Move("Offer_charge/Piece", "Skill1"), Texts::toast_cant_drop());
    EXPECT_FALSE(IsOnOffer("charge_speed_moretrain"));
    // This upgrade is on offer from the start, so with a balance of 0 the price is what stops it.
    EXPECT_EQ(Buy("charge_startunlock"), Texts::toast_not_enough_expirience());

    // The balance is exactly the price of both upgrades, so the 0 expected at the end shows that
    // each was charged once and in full.
    Experience().SetValue(static_cast<float>(Card("charge_startunlock").minCost +
                                             Card("charge_speed_moretrain").minCost));
    Buy("charge_startunlock");
    EXPECT_FALSE(IsOnOffer("charge_startunlock"));
    EXPECT_EQ(Move("Offer_charge/Piece", "Skill1"), "");
    // The skill already sits in the second slot, Skill1, and the first slot refuses a duplicate.
    EXPECT_EQ(Move("Offer_charge/Piece", "Skill0"), Texts::toast_cant_drop());

    const auto before = PlayerInventory().SecondSkill()->GetDescription().stats;
    Buy("charge_speed_moretrain");
    // Nothing is dropped into the slot again after the purchase, so the slot itself has to follow
    // the upgraded stats.
    EXPECT_NE(PlayerInventory().SecondSkill()->GetDescription().stats, before);
    EXPECT_EQ(Experience().Value(), 0);
}

TEST_F(Upgrades, TheFirstTapOnASkillOpensItsTreeAndTheSecondItsTip) {
    Open("StudiesTab", 0);
    ui.Click("Offer_shield_bash/Piece");
    EXPECT_FALSE(TipsPanel::Instance()->Showed());
    EXPECT_EQ(UiDriver::TextOf("TreePanel/Title"), Texts::skill_shield_bash_name());
    // The tab opens on the tree of charge, whose cards the other tests click without choosing a
    // skill. That its card is now out of reach shows that the trees were swapped.
    EXPECT_FALSE(UiDriver::CanReach("charge_startunlock"));
    ui.Click("Offer_shield_bash/Piece");
    EXPECT_TRUE(TipsPanel::Instance()->Showed());
}

TEST_F(Upgrades, EveryUpgradeCanBeBoughtAndChangesItsSkill) {
    Open("StudiesTab", 1e6);
    int bought = 0;
    for (const SkillTree &tree : LoadSkillTrees()) {
        ui.Click("Offer_" + Resources::NameOf(tree.skill->mainProperties.pathToPrefab));
        // Takes the upgraded stats afresh at every call. An upgrade passes if it changes at least
        // one of the four values.
        const auto shown = [&tree] {
            const auto stats = LiveProgress().Skills().UpgradedStats(*tree.skill);
            const Description tip = stats->GetDescription();
            return std::tuple(tip.stats, tip.secondStats,
                              stats->As<ISkillCooldownable>()->Cooldown(),
                              stats->As<ISkillLockable>()->Unlocked());
        };
        // Upgrades are bought in the order of the tree's list, so one that depends on another has
        // to come after it there.
        for (const SkillUpgradeDesign &upgrade : tree.upgrades) {
            const auto before = shown();
            Buy(upgrade.key);
            EXPECT_NE(shown(), before) << upgrade.key;
            EXPECT_EQ(Card(upgrade.key).UpgradeStats().level, 1) << upgrade.key;
            ++bought;
        }
    }
    // Loops over missing trees or upgrades would pass without a check, so the total is pinned. It
    // changes with the skill data.
    EXPECT_EQ(bought, 37);
}

TEST_F(Upgrades, CostsFollowTheCurveAndLongOnesAreShortened) {
    Open("StudiesTab", 0);
    SkillUpgradeButton &card = Card("charge_startunlock");
    EXPECT_EQ(card.UpgradeStats().id, 112);
    // With a straight curve from 100 to 1000 over ten levels, each level adds 100, so level 4
    // costs 400.
    card.costDependency = {{0, 0}, {1, 1}};
    card.minCost = 100;
    card.maxCost = 1000;
    card.maxLevel = 10;
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(card.CalcLevelCost(level), 100 * level);

    // With a single level the card shows minCost, whatever maxCost still holds from above.
    card.maxLevel = 1;
    for (const auto &[cost, text] : {std::pair(9999, "9 999"), {12345, "12k"}, {2000000, "2m"}}) {
        card.minCost = cost;
        card.Refresh();
        EXPECT_EQ(card.costText->Text(), text);
    }
}

TEST_F(Upgrades, APurchaseAfterAResetOrALoadRaisesTheLiveRecord) {
    Open("StudiesTab", 10000);
    GameManager &game = *GameManager::Instance();
    // The save is taken before the purchase, so loading it later brings back both the full balance
    // and the lock.
    game.SaveAll();
    Buy("charge_startunlock");

    // This tip is still open when the upgrade that it offers becomes locked again.
    ui.Click("charge_speed_moretrain");
    game.DownloadSaves();
    ui.Click("TipAction2");
    // The balance is the saved one, and the press on the stale tip has taken nothing from it.
    EXPECT_EQ(Experience().Value(), 10000);
    EXPECT_EQ(Move("Offer_charge/Piece", "Skill0"), Texts::toast_cant_drop());

    Buy("charge_startunlock");
    EXPECT_TRUE(ChargeIsUnlocked());
    Move("Offer_charge/Piece", "Skill0");
    game.ResetSkills();
    Frames();
    EXPECT_EQ(PlayerInventory().FirstSkill()->GetSkill(), nullptr);
    Buy("charge_startunlock");
    EXPECT_TRUE(ChargeIsUnlocked());

    ui.Click("TrainingTab");
    ui.Click("Train_health");
    game.ResetAllProgress();
    // The price is put into the record after the reset, so the next click can pay only if the row
    // uses the record that is live now. An untrained health is 100.
    Experience().SetValue(UiDriver::Find("Train_health").Require<StatsUpgrade>().minCost);
    ui.Click("Train_health");
    EXPECT_GT(LiveProgress().Stats().health.Value(), 100);
}

TEST_F(Upgrades, ASkillTakenOutOfItsSlotStaysOutThoughItWasLoadedThere) {
    LiveProgress().Skills().firstSkill->SetSkill(&Item::Load<Skill>("charge"));
    Open("StudiesTab", 0);
    Move("Skill0", "AllSkills");
    // Sets the player up from the record again. Had the drag emptied only the slot on screen,
    // charge would come back here.
    GameManager::Instance()->InitPlayer();
    EXPECT_EQ(PlayerInventory().FirstSkill()->GetSkill(), nullptr);
}

TEST_F(Upgrades, ALevelOfTrainingCanBePaidInParts) {
    Open("TrainingTab", 0);
    const float price = UiDriver::Find("Train_health").Require<StatsUpgrade>().minCost;
    const DSUnitStats::Stat &health = LiveProgress().Stats().health;
    EXPECT_EQ(Press("Train_health"), Texts::toast_not_enough_expirience());

    // All of the balance goes into the level although it is 60 short, and health does not rise
    // yet.
    Experience().SetValue(price - 60);
    ui.Click("Train_health");
    EXPECT_EQ(Experience().Value(), 0);
    EXPECT_EQ(health.Value(), 100);
    EXPECT_EQ(UiDriver::TextOf("Train_health/Cost"), "60");

    // Of the 61, the missing 60 complete the level and 1 is left over. The part payment then
    // starts again from 0.
    Experience().SetValue(61);
    ui.Click("Train_health");
    EXPECT_EQ(Experience().Value(), 1);
    EXPECT_GT(health.Value(), 100);
    EXPECT_EQ(health.Progress(), 0);
}

TEST_F(Upgrades, EveryStatReachesItsLimitInExactlyItsLevelsAtRisingPrices) {
    Open("TrainingTab", 1e6);
    for (const StatsUpgrade *row : UiDriver::Find("Drills").GetAllInChildren<StatsUpgrade>()) {
        float lastPrice = 0;
        for (int level = 0; level < row->uprgadeLevelsCount; ++level) {
            const float before = Experience().Value();
            // A refused press would make the price below 0, so the test stops here instead of
            // going on with a false one.
            ASSERT_EQ(Press(*row), "");
            const float price = before - Experience().Value();
            EXPECT_GT(price, lastPrice) << row->GetNode().Name();
            lastPrice = price;
        }
        EXPECT_EQ(Press(*row), Texts::toast_stat_max_upgrade()) << row->GetNode().Name();
    }
}

} // namespace
} // namespace lochos::test
