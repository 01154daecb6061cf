/*
 * Plays one long round of the campaign through the interface: a first fight, looting, selling,
 * exchanging, buying, healing, training and study, then a restart and the next fight. FightAndLoot
 * supplies the piece whose kind the market must then offer, and whose type and id are checked
 * again in the second level. ReadThePages is taken just before the restart and again after
 * Continue, and the two lists must be equal. The steps depend on each other, since earlier sales
 * and exchanges pay for later purchases.
 */
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "engine/storage/resources.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/live_records.h"
#include "support/commander.h"
#include "support/level_driver.h"
#include "support/market_stage.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

Squad &Player() { return *Squad::playerSquadInstance; }
DSPlayerScore &Score() { return LiveProgress().Score(); }

/// Everything that the player can read on the market's pages, but for the goods on sale.
std::vector<std::string> ReadThePages(WholeGame &game) {
    // Texts are added in the order of reading, so a piece that has moved to another slot shows up
    // as a difference as well as one that is lost. Each tab is opened before its page is read, and
    // the Training page is left open at the end.
    std::vector<std::string> texts;
    const auto read = [&texts](const char *panel) {
        for (const Label *label : UiDriver::Find(panel).GetAllInChildren<Label>())
            texts.push_back(label->Text());
        for (const Drag *piece : UiDriver::Find(panel).GetAllInChildren<Drag>())
            texts.push_back(piece->Stack()->GetDescription().name);
    };
    game.Seconds(1);
    read("Score");
    game.ui.Click("MarketTab");
    read("SquadPanel");
    for (const char *page : {"Studies", "Training"}) {
        game.ui.Click(std::string(page) + "Tab");
        read((std::string(page) + "Page").c_str());
    }
    return texts;
}

/// Fights the nearest enemies, bags an unknown kind that they leave, and goes to the exit.
EquipmentStack FightAndLoot(WholeGame &game) {
    Commander commander(game);
    const Ref<Squad> enemy = Commander::NearestEnemy();
    EXPECT_TRUE(commander.Approach(enemy, 15));
    EXPECT_TRUE(commander.Defeat(enemy));
    // The remaining enemies are removed so that they do not interrupt the looting or the way to
    // the exit.
    ClearEnemies();
    game.Seconds(2);

    game.ui.Click("Bag");
    const auto pieces = UiDriver::Find("Loot").GetAllInChildren<DragEquipment>();
    const auto unknown = std::ranges::find_if(pieces, [](const DragEquipment *piece) {
        return !LiveProgress().GetEquipment().IsThisEquipmantAllowed(
            piece->EquipStack().equipmentStats);
    });
    // The caller needs a piece to go on with, so this ends the test, where a failed EXPECT would
    // let it continue.
    if (unknown == pieces.end())
        throw std::runtime_error("The enemy left nothing new");
    // The stack is copied before the drag, which may do away with the widget that shows it.
    EquipmentStack found = (*unknown)->EquipStack();
    game.ui.Drag(**unknown, "Bag0");
    // The second click closes the bag again before the squad is sent on.
    game.ui.Click("Bag");
    EXPECT_TRUE(commander.FightToExit());
    return found;
}

TEST(Market, WhatIsWonAndBoughtOutlastsARestartAndGoesIntoTheNextFight) {
    WholeGame game;
    UiDriver &ui = game.ui;
    game.BootToMainMenu();
    game.NewGameToMarket();
    ui.Click("ToBattle");
    game.WaitForScene(SceneIndex::LEVEL);
    const EquipmentStack found = FightAndLoot(game);
    const std::string kind = Resources::NameOf(found.equipmentMainProperties.pathToPrefab);
    ui.Click("ToMarket");
    game.WaitForScene(SceneIndex::MARKET);
    EXPECT_GT(Score().expirience.Value(), 0);

    const float silver = Score().silver.Value();
    // The found pieces themselves are sold. The kind stays known, which is why it can be bought
    // back from the goods below.
    ui.Drag("Bag0", "Armoury");
    EXPECT_GT(Score().silver.Value(), silver);

    // One fight does not pay for a visit to every counter.
    Score().gold.Add(300);
    ui.Click("ExchangeTab");
    for (const std::string counter : {"ForSilver", "ForExperience"}) {
        ui.Slide(counter + "/Slider", 0.5F);
        ui.Click(counter + "/Confirm");
    }

    ui.Click("MarketTab");
    // The type's number picks the name, so the order here must match the enum: 2 gives "Shield"
    // and opens "ShieldPage". A number past the end throws.
    const std::string slot = std::array{"Helmet", "Body", "Shield", "Weapon"}.at(
        static_cast<std::size_t>(found.equipmentStats.type));
    ui.Click(slot + "Page");
    EXPECT_TRUE(PieceOf("Goods", kind).FindChild("NewKind")->IsActive());
    ui.Drag(PieceOf("Goods", kind), slot);
    ui.Drag(PieceOf("Stall", "pilums_light"), "Supply1");
    ui.Click("WeaponPage");
    ui.Drag(PieceOf("Goods", "weapon_doru"), "Bag2");

    // Counts 100 for each soldier, so 10 soldiers make 1000. This holds only until health is
    // trained, so healing has to be checked before training.
    const auto fullHealth = [] { return static_cast<float>(PlayerUnitCount()) * 100; };
    EXPECT_LT(Player().SquadHealth(), fullHealth());
    ui.Click("HospitalTab");
    ui.Slide("Healing/Slider", 1);
    ui.Click("Healing/Confirm");
    EXPECT_NEAR(Player().SquadHealth(), fullHealth(), 0.1);

    ui.Click("TrainingTab");
    ui.Click("Train_health");
    const float trainedHealth = LiveProgress().Stats().health.Value();
    EXPECT_GT(trainedHealth, 100);

    ui.Click("StudiesTab");
    for (const char *upgrade : {"charge_startunlock", "charge_speed_moretrain"}) {
        ui.Click(upgrade);
        ui.Click("TipAction2");
    }
    ui.Drag("Offer_charge/Piece", "Skill0");
    // Kept to compare with after the restart, which shows that the studied upgrades still count
    // and not merely that the skill is in its slot.
    const auto chargeStats = PlayerInventory().FirstSkill()->GetDescription().stats;

    // Taken as the last thing before closing; any purchase after this would make the comparison
    // fail.
    const std::vector<std::string> asLeft = ReadThePages(game);
    const int soldiers = PlayerUnitCount();
    game.CloseAndRestart();
    game.BootToMainMenu();
    ui.Click("Continue");
    game.WaitForScene(SceneIndex::MARKET);
    EXPECT_EQ(ReadThePages(game), asLeft);

    ui.Click("ToBattle");
    game.WaitForScene(SceneIndex::LEVEL);
    EXPECT_EQ(GameManager::Instance()->CurrentLevel().wholeLevel, 2);
    EXPECT_THAT(Player().Units(), testing::SizeIs(soldiers));
    // Every soldier must enter at the trained maximum, not at the 100 he had before training.
    for (const Ref<Unit> &unit : Player().Units())
        EXPECT_NEAR(unit->Health(), trainedHealth, 0.1);
    EXPECT_EQ(PlayerInventory().Worn(found.equipmentStats.type)->equipmentStats.id,
              found.equipmentStats.id);
    EXPECT_EQ(PlayerInventory().FirstSkill()->GetDescription().stats, chargeStats);

    Commander commander(game);
    const Vec2 ahead = Player().CenterSquad() + Player().Direction() * 8;
    // Slots are numbered from 0 in the market, so what was put in Supply1 is the second consumable
    // here, and Skill0 is the first skill.
    EXPECT_TRUE(commander.Use("SecondConsumable", ahead));
    EXPECT_TRUE(commander.Use("FirstSkill", ahead));
}

} // namespace
} // namespace lochos::test
