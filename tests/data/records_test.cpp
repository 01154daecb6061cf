/*
 * Checks the saved record of a player's progress and settings: the text it is stored as, how that
 * text is read back into a live object, and how two records are merged. Most tests build a record,
 * pass it through text or a copy, and then ask the live object for its values. Others follow the
 * two stages a change goes through, where rewards wait until they are recorded and settings return
 * to a snapshot. The fixture keeps an app with an item stage alive, because the tests load items
 * by name.
 */
#include "data/saving/savable_player_data.h"
#include "data/veteran.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using enum Currency;
using test::Pieces;
using testing::ElementsAre;
using testing::HasSubstr;

class Records : public testing::Test {
    // As a member it is set up before a test's body and torn down after it, so the records made in
    // the body never outlive the app.
    test::TestApp _app{test::ItemStage()};
};

// Takes the same two steps as a real load: the text becomes a separate record, which is then
// applied to the live one. The pointer handed over is good only for the length of the call, since
// the record belongs to the local.
void Load(PlayerProgress &progress, const std::string &text) {
    // The cast is to a reference, so a record of another type throws std::bad_cast instead of
    // passing on a null.
    const auto read = SavedRecord::FromText(MakeRecord<PlayerProgress>, text);
    progress.ApplyLoadedData(&dynamic_cast<PlayerProgress &>(*read));
}

// A new record has four levels to a ground and eight in all. The fifth step goes from G4 to S1,
// but after S4 there is no further ground, so the count runs on to S5 and S6. The loop ends at ten
// steps because 10 / 8 is exactly 1.25.
TEST(LevelInfo, CrossesEachGroundTypeAndCountsOnInTheLast) {
    LevelInfo info;
    std::string road;
    while (info.WholeLevelT() < 1.25F) {
        info.NextLevel();
        road += NameOf(info.groundType).front() + std::to_string(info.level);
    }
    EXPECT_EQ(road, "G1G2G3G4S1S2S3S4S5S6");
}

// Players' saves depend on these keys.
TEST_F(Records, StoredFormIsFixed) {
    // Each fragment runs across the join between neighbouring parts, so it fixes the order of the
    // keys and the way numbers are written, such as 0.0 for a whole float, along with the
    // spelling. The odd spellings are part of the stored form.
    const std::string text = PlayerProgress().ToText();
    for (
        const char *part :
        {R"({"flags":{"isDefaultLanguageNotSelected":{"flag":false,"isOlreadySet":false},)",
         R"("avalaibleTutorialLevel":5,"marketHelp":{"needOverviewHelp":true,)",
         R"("needTrainingwHelp":true,"needDonateHelp":true}},"score":{"gold":{"value":0.0},)",
         R"("aceleration":{"minValue":35.0,"maxValue":60.0,"value":35.0,"progress":0.0},)",
         R"("skills":{"skills":[],"firstSkill":{"mainProperties":{"icon":"","pathToPrefab":"",)",
         R"({"id":1,"type":3,"isNew":false}],"tempAllowedEquipmentId":[]},"squad":{"isEmpty":true,)",
         R"("equipmentStats":{"type":0,"id":0,"empty":false,"canReformToFhalanx":false,)",
         R"("consumable":"","count":1},"inventory":[],"count":30,"health":[0.0,)",
         R"("level":{"groundType":0,"level":0,"maxLevel":4,"wholeLevel":0,"maxWholeLevel":8}})"})
        EXPECT_THAT(text, HasSubstr(part));

    // EndsWith also fixes the language as the last value of the settings.
    EXPECT_THAT(
        Settings(true).ToText(),
        testing::AllOf(
            HasSubstr(R"("FrieldlyDamageColor":{"r":255,"g":235,"b":4,"a":255},)"),
            testing::EndsWith(R"("uiVolume":{"value":1.0}},"commonSettings":{"language":10}})")));
}

TEST_F(Records, AFullRecordSurvivesSavingAndLoading) {
    PlayerProgress saved;
    test::MakeVeteran(saved);
    PlayerProgress live;
    // Taken before loading, so the check on it below passes only if loading fills the existing
    // slot and does not put a new one in its place.
    const auto slot = live.Skills().firstSkill;
    std::vector<float> gold;
    // Each raise overwrites the pair, so the check sees the last change, from 0 to the veteran's
    // 12.
    live.Score().gold.OnValueChanged.Add(nullptr, [&](float from, float to, auto &) {
        gold = {from, to};
    });
    Load(live, saved.ToText());

    EXPECT_EQ(live.ToText(), saved.ToText());
    EXPECT_THAT(gold, ElementsAre(0, 12));
    ASSERT_EQ(slot->GetSkill(), &Item::Load<Skill>("drill"));
    // The 13 includes the veteran's upgrade, which gives 1.5 a level at level 2 and finds its
    // number by the path damage/baseDamage.
    EXPECT_EQ(
        live.Skills().UpgradedStats(*slot->GetSkill())->As<test::DrillStats>()->damage.baseDamage,
        13);
    // Empty cells are kept as nulls, so the loot stays at index 1.
    EXPECT_THAT(live.GetSquad().GetInventory(), ElementsAre(nullptr, testing::NotNull(), nullptr));
    EXPECT_TRUE(live.GetSquad().Weapon()->equipmentMainProperties.icon);
}

TEST_F(Records, LoadingRepairsWhatItCan) {
    PlayerProgress progress;
    // The unknown key "later" must not stop the load. In the raw literal both backslashes reach
    // the parser, which reads each pair as one.
    Load(progress, R"({"stats":{"health":{"maxValue":999,"value":300,"progress":7}},"later":1,
        "score":{"gold":{"value":-5},"silver":{"value":1e30}},"flags":{"avalaibleTutorialLevel":0},
        "squad":{"firstConsumable":{"count":99999,
            "mainProperties":{"pathToPrefab":"Prefabs\\Items\\Consumables\\darts"}}}})");
    EXPECT_EQ(progress.Stats().health.MaxValue(), 200);
    EXPECT_EQ(progress.Stats().health.Value(), 200);
    // Progress follows from the repaired value, not from the stored 7: a value at its maximum
    // gives 1.
    EXPECT_EQ(progress.Stats().health.Progress(), 1);
    EXPECT_EQ(progress.Score().gold.Value(), 0);
    EXPECT_EQ(progress.Score().silver.Value(), 1e9F);
    EXPECT_EQ(progress.Flags().avalaibleTutorialLevel, SceneIndex::LEVEL_TUTORIAL_1);
    EXPECT_EQ(progress.GetSquad().FirstConsumable()->Count(), 30);
}

TEST_F(Records, MergingKeepsTheBestOfBothAndTheOthersSquad) {
    SavablePlayerData local;
    test::MakeVeteran(local.GetPlayerProgress());
    local.GetSettings().commonSettings.language = Localization::RUSSIAN;
    // The original is reset before the merge, so the veteran's values can reach the other side
    // only through a copy that stands by itself.
    const auto copy = local.Copy();
    local.Reset();

    SavablePlayerData cloud;
    PlayerProgress &merged = cloud.GetPlayerProgress();
    merged.Score().gold.SetValue(50);
    merged.Stats().health.SetValue(150);
    // Setting a flag to false still counts as setting it. The veteran never touches this one, and
    // the merge must not lose that mark.
    merged.Flags().isTrainingStartedAtLeastOnce.SetFlag(false);
    merged.Skills().skills = {std::make_shared<DSPlayerSkill>(1)};
    cloud.Merge(*copy);

    // For gold the receiver's 50 beats 12, while for silver the other side's 340.5 wins.
    EXPECT_EQ(merged.Score().gold.Value(), 50);
    EXPECT_EQ(merged.Score().silver.Value(), 340.5F);
    EXPECT_EQ(merged.Stats().health.Value(), 150);
    EXPECT_EQ(merged.Stats().attack.Value(), 0.55F);
    EXPECT_TRUE(merged.Flags().isTrainingStartedAtLeastOnce.IsOlreadySet());
    EXPECT_TRUE(merged.Flags().isTutorialCompleted.Flag());
    EXPECT_EQ(merged.Skills().skills.size(), 2U);
    EXPECT_EQ(merged.GetEquipment().allowedEquipmentId.size(), 3U);
    EXPECT_THAT(merged.GetSquad().Health(), ElementsAre(100, 62.5F, 3));
    EXPECT_EQ(merged.GetSquad().SecondConsumable()->GetConsumable(),
              &Item::Load<Consumable>("darts"));
    EXPECT_EQ(merged.Level().wholeLevel, 5);
    // The receiver keeps its own language, though the copy was made with Russian.
    EXPECT_EQ(cloud.GetSettings().commonSettings.language, Localization::ENGLISH);
}

TEST_F(Records, RewardsArePendingUntilCommitted) {
    PlayerProgress progress;
    DSPlayerScore &score = progress.Score();
    const EquipmentStats found = Pieces("weapon_kopis").equipmentStats;
    score.tempSilver.SetValue(30);
    score.tempExpirience.SetValue(7);
    progress.GetEquipment().AddTempValue(found);
    progress.GetEquipment().AddTempValue(found);
    // Pending silver cannot be spent yet, and a pending piece does not count as allowed.
    EXPECT_FALSE(score.EnoughtMoney(1, SILVER));
    EXPECT_FALSE(progress.GetEquipment().IsThisEquipmantAllowed(found));

    // Undoing first must leave the pending rewards alone, and the second pass must not pay them
    // again: experience ends at 7, not 14.
    for (int level = 0; level < 2; ++level) {
        progress.UndoSettingsChanges();
        progress.RecordSettings();
    }
    EXPECT_EQ(score.expirience.Value(), 7);
    EXPECT_TRUE(progress.GetEquipment().GetEquipmantAllowed(found).isNew);
    EXPECT_EQ(progress.GetEquipment().DisallowThisEquipment(found), 1);

    // A refused purchase takes nothing, so 30 - 27.5 leaves 2.5. A negative price or a price in
    // ANY throws, while earning ANY is accepted and leaves the silver as it was.
    EXPECT_FALSE(score.SpendMoney(30.5F, SILVER));
    EXPECT_TRUE(score.SpendMoney(27.5F, SILVER));
    EXPECT_ANY_THROW(score.SpendMoney(-1, SILVER));
    EXPECT_ANY_THROW(score.SpendMoney(0, ANY));
    score.EarnMoney(5, ANY);
    EXPECT_EQ(score.silver.Value(), 2.5F);
}

TEST_F(Records, SettingsGoBackToTheSnapshotAnyNumberOfTimes) {
    Settings settings(true);
    std::vector<float> heard;
    auto &music = settings.audioSettings.musicVolume;
    music.OnValueChanged.Add(nullptr, [&](float volume) { heard.push_back(volume); });

    // The second visit shows that undoing neither uses up the snapshot nor lets later changes
    // reach it. Undoing also raises the volume's event, so listeners hear the 1 each time.
    for (int visit = 0; visit < 2; ++visit) {
        music.SetValue(0.25F);
        settings.graphixSettings.ShowDamage = false;
        settings.UndoSettingsChanges();
        EXPECT_TRUE(settings.graphixSettings.ShowDamage);
    }
    EXPECT_THAT(heard, ElementsAre(0.25F, 1, 0.25F, 1));
}

} // namespace
} // namespace lochos
