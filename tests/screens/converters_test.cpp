/*
 * Tests the market's converters through their sliders, number picker and buttons: gold into silver
 * or experience, and silver into the soldiers' health. Both fixtures open the market and set rates
 * of their own through Converter, so the expected sums do not hang on the configured ones.
 */
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "screens/exchange/number_converter.h"
#include "screens/live_records.h"
#include "support/market_stage.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Changes the live converter in the scene, so its tab must have been opened. Rates of 10 and 1000
// mean steps of 10 paid for 1000 received.
NumberConverter &Converter(const char *name, int from, int to) {
    auto &converter = UiDriver::Find(name).Require<NumberConverter>();
    converter.valueConvertFrom = from;
    converter.valueConvertTo = to;
    return converter;
}

class Exchange : public testing::Test, public MarketStage {
protected:
    Exchange() {
        // Given before the market opens, so the converters start with it. As 125 is no multiple of
        // 10, the exchange for silver can take 120 at most.
        score.gold.SetValue(125);
        OpenMarket();
        ui.Click("ExchangeTab");
    }

    DSPlayerScore &score = LiveProgress().Score();
};

TEST_F(Exchange, GoldGoesInWholeStepsAndBothCountersFollowIt) {
    const NumberConverter &silver = Converter("ForSilver", 10, 1000);
    // Three tenths of 125 gold is 37.5, held down to whole steps of 10: 30 gold, for 3 * 1000
    // silver.
    ui.Slide("ForSilver/Slider", 0.3F);
    EXPECT_EQ(UiDriver::TextOf("ForSilver/Pay"), "30");
    EXPECT_EQ(UiDriver::TextOf("ForSilver/Get"), "3 000");
    EXPECT_TRUE(silver.uiEffect->IsPlaying());
    Seconds(0.3F);
    EXPECT_FALSE(silver.uiEffect->IsPlaying());

    Converter("ForExperience", 1, 7);
    ui.Slide("ForExperience/Slider", 1);
    ui.Click("ForSilver/Confirm");
    ui.Click("ForExperience/Confirm"); // Its amount went back to 0 with the gold.
    EXPECT_EQ(score.gold.Value(), 95);
    EXPECT_EQ(score.silver.Value(), 3000);

    ui.Slide("ForExperience/Slider", 1);
    ui.Click("ForExperience/Confirm");
    EXPECT_EQ(score.gold.Value(), 0);
    EXPECT_EQ(score.expirience.Value(), 95 * 7);
}

TEST_F(Exchange, ATypedAmountIsHeldToTheGoldAndANonNumberChangesNothing) {
    const NumberConverter &converter = Converter("ForSilver", 10, 1000);
    // Run in order on one converter, so the empty text and the lone minus keep the 40 of the row
    // before. 2500 silver covers two whole steps, hence 20 gold; 2147483648, one past the largest
    // 32-bit int, ends at the full 120.
    const struct {
        const char *field;
        const char *typed;
        float amount;
    } cases[]{{"Pay", "47", 40}, {"Pay", "", 40},
              {"Get", "-", 40},  {"Get", "2500", 20},
              {"Pay", "-5", 0},  {"Pay", "2147483648", 120},
              {"Get", "1", 0},   {"Get", "999999999999", 120}};
    for (const auto &[field, typed, amount] : cases) {
        ui.Click(std::string("ForSilver/") + field);
        ui.Type("NumberPicker/Number", typed);
        ui.Click("NumberPicker/Ok");
        EXPECT_EQ(converter.InputValue(), amount) << field << ' ' << typed;
        EXPECT_EQ(converter.slider->MaxValue(), 125);
    }
}

class Hospital : public testing::Test, public MarketStage {
protected:
    /// Wounds the first soldiers, and opens the hospital at one silver for two health.
    void Open(std::initializer_list<float> health, float silver) {
        OpenMarket();
        // The first visit is for setting the rate. Going away and back makes the hospital open
        // afresh on the wounds and silver set in between.
        ui.Click("HospitalTab");
        Converter("Healing", 1, 2);
        ui.Click("MarketTab");
        patients = Squad::playerSquadInstance->Units();
        patients.resize(health.size());
        for (auto patient = patients.begin(); const float value : health)
            (*patient++)->SetHealth(value);
        LiveProgress().Score().silver.SetValue(silver);
        ui.Click("HospitalTab");
    }
    std::vector<float> PayAllThatIsAsked() {
        ui.Slide("Healing/Slider", 1);
        ui.Click("Healing/Confirm");
        std::vector<float> health;
        health.reserve(patients.size());
        for (const Unit *patient : patients)
            health.push_back(patient->Health());
        return health;
    }

    std::vector<Ref<Unit>> patients;
};

TEST_F(Hospital, TheWeakestComeFirstAndAGroupSharesEvenly) {
    // 73 silver buys 146 health. The man at 33 takes 67, which leaves 79 for those at 34 and 66,
    // or 39.5 each. The latter needs just 34, so the spare 5.5 goes to the former, who ends at 79.
    // The man at 67 gets none.
    Open({33, 66, 34, 67}, 73);
    EXPECT_THAT(PayAllThatIsAsked(), Pointwise(FloatNear(0.01F), {100, 100, 79, 67}));
    EXPECT_EQ(LiveProgress().Score().silver.Value(), 0);
    EXPECT_FALSE(UiDriver::CanReach("Healing/Confirm"));
}

TEST_F(Hospital, TheStrongestComeFirstOnRequest) {
    Open({20, 50, 90}, 20);
    ui.Choose("HealingOrder", 1);
    // 20 silver buys 40 health: 10 fill up the man at 90, and the other 30 lift the one at 50 to
    // 80.
    EXPECT_THAT(PayAllThatIsAsked(), Pointwise(FloatNear(0.01F), {20, 80, 100}));
}

TEST_F(Hospital, FullHealthCostsNoMoreThanItNeeds) {
    for (int i = 0; i < 7; ++i)
        Squad::playerSquadInstance->Units().back()->Death(/*instantDeath=*/true);
    Open({10.3F, 70.1F, 95.6F}, 1000);
    std::vector<int> ranks;
    for (const Node *rank : UiDriver::Find("Ward/Ranks").Children())
        ranks.push_back(rank->ChildCount());
    EXPECT_THAT(ranks, ElementsAre(10, 10, 3));

    EXPECT_THAT(PayAllThatIsAsked(), testing::Each(FloatNear(100, 0.01F)));
    // Missing are 89.7 + 29.9 + 4.4 = 124 health, so 62 silver at two for one.
    EXPECT_EQ(LiveProgress().Score().silver.Value(), 1000 - 62);
    EXPECT_FALSE(UiDriver::CanReach("Healing/Confirm"));
}

} // namespace
} // namespace lochos::test
