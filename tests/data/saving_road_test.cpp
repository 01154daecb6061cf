/*
 * Follows saving and loading through the running game, from the root record through the saving
 * manager to the panel that shows messages meanwhile. Progress and settings travel as two records
 * that are answered separately but reported as a pair. One test makes a real round trip over a
 * restart; the others put in a manager that answers by hand, to choose the order and the outcome
 * of the answers.
 */
#include "battle/items/money.h"
#include "data/saving/savable_player_data.h"
#include "data/saving/saving_manager.h"
#include "level/flow/game_manager.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"
#include "support/test_items.h"
#include "ui/dialogs/modal_info_panel.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers only when the test says so.
struct SlowManager : ISavingManager {
    // With no answer from here, a save or load stays open until the test makes one of the
    // callbacks, which the using declarations below make public.
    void SaveData(const std::string &, const SavedRecord &) override {}
    void LoadData(const std::string &, RecordType) override {}
    using ISavingManager::CallOnDataLoaded;
    using ISavingManager::CallOnDataSaved;
};

class SavingRoad : public testing::Test {
protected:
    // Looked up on each call and not kept, because a restart may come between two uses.
    static GameManager &Game() { return *GameManager::Instance(); }
    static SavablePlayerData &Root() { return Game().GetSavablePlayerData(); }
    static auto ModalTexts() { return ModalInfoPanel::Instance()->Messages(); }

    // The caller's shared pointer keeps a manager alive after another has taken its place, so a
    // late answer can still come from it.
    static std::shared_ptr<SlowManager> UseSlowManager() {
        auto manager = std::make_shared<SlowManager>();
        Game().SetSavingManager(manager);
        return manager;
    }

    test::GameStage stage;
};

TEST_F(SavingRoad, ALiveSquadAndTheSettingsComeBackAfterARestart) {
    Squad &squad = test::SpawnSquad({.count = 3, .helmet = "helmet_chalcidian"});
    stage.Frames(2);
    squad.Units().at(1)->SetHealth(40);
    const EquipmentStack loot = test::Pieces("weapon_kopis", 5);
    squad.GetInventory().SetCell(2, &loot);
    // Copies the living squad into the progress record. Saving writes that record, so this has to
    // come first.
    Game().Progress().GetSquad().SetSquadValues(squad);
    Money::Load("gold").Use(5, false);
    Money::Load("silver").Use(70, true);
    Game().GetSettings().audioSettings.fxVolume.SetValue(0.3F);
    Root().Save();
    EXPECT_THAT(ModalTexts(), IsEmpty());

    stage.Restart();
    Squad &raised = test::SpawnSquad();
    stage.Frames(2);
    raised.Load(Game().Progress().GetSquad());
    ASSERT_EQ(raised.UnitCount(), 3);
    // Two units at 100 and the wounded one at 40 make 240, so health comes back unit by unit.
    EXPECT_EQ(raised.SquadHealth(), 240);
    EXPECT_TRUE(raised.GetInventory().Helmet()->equipmentStats.Equals(
        test::Pieces("helmet_chalcidian").equipmentStats));
    EXPECT_THAT(raised.GetInventory().StoredInventory(),
                ElementsAre(nullptr, nullptr, testing::NotNull()));
    EXPECT_EQ(Game().Progress().Score().gold.Value(), 5);
    // The silver was used with true and never recorded, so it does not come back as silver to
    // spend.
    EXPECT_EQ(Game().Progress().Score().silver.Value(), 0);
    EXPECT_EQ(Game().GetSettings().TemporarySettings()->audioSettings.fxVolume.Value(), 0.3F);
}

TEST_F(SavingRoad, APairIsReportedOnceThoughTheManagerChangesMeanwhile) {
    int reports = 0;
    int progressReports = 0;
    Root().OnSaved.Add(&stage, [&] { ++reports; });
    Game().Progress().OnSaved.Add(&stage, [&] { ++progressReports; });
    const auto first = UseSlowManager();
    Root().Save();
    const auto second = UseSlowManager();

    first->CallOnDataSaved("Settings", true);
    // One answer of two is not the end: both messages stay up and no report is made yet.
    EXPECT_THAT(ModalTexts(),
                ElementsAre(LocalizedStrings::saving_gata(), LocalizedStrings::saving_progress()));
    EXPECT_EQ(reports, 0);
    first->CallOnDataSaved("PlayerProgress", false);
    // Progress is now answered twice, once by each manager and with different outcomes. The checks
    // come after both answers, and each event must have been raised only once.
    second->CallOnDataSaved("PlayerProgress", true);
    EXPECT_THAT(ModalTexts(), IsEmpty());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(progressReports, 1);
}

TEST_F(SavingRoad, AFailedLoadKeepsTheRecordsAndStillEnds) {
    Game().Progress().Score().gold.SetValue(9);
    bool loaded = false;
    Root().OnLoaded.Add(&stage, [&] { loaded = true; });
    const auto manager = UseSlowManager();
    Root().Load();
    // A failed load brings a null record, which must not be applied: the gold stays at 9. Both
    // halves still have to answer before OnLoaded is raised and the messages go.
    manager->CallOnDataLoaded("PlayerProgress", nullptr, false);
    manager->CallOnDataLoaded("Settings", nullptr, false);

    EXPECT_TRUE(loaded);
    EXPECT_THAT(ModalTexts(), IsEmpty());
    EXPECT_EQ(Game().Progress().Score().gold.Value(), 9);
}

} // namespace
} // namespace lochos
