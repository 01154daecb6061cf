/*
 * Checks rewarded and interstitial adverts through the buttons that a player would click, and
 * their effect on gold, pause and volume. The tests of timing use the stage's own advert service
 * and let game time pass. The tests of failure first replace that service with Puppets, whose
 * adverts do nothing until the test raises an event or marks them as loaded.
 */
#include "content/kit/kit.h"
#include "data/saving/savable_player_data.h"
#include "data/wrappers/advert_buttons.h"
#include "data/wrappers/gad_wrapper.h"
#include "level/flow/game_manager.h"
#include "services/services.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace lochos {
namespace {

using test::UiDriver;
constexpr auto FREE_GOLD = GADWrapper::RewardedAdId::ID_FREE_GOLD;
constexpr auto BETWEEN = GADWrapper::InterstitialAdId::ID_ALL_KIND_OF_INTERSTITIAL_ADS;

/// Adverts whose events the test raises by hand.
struct Puppets : AdvertService {
    // Load raises no event, so a request stays pending until the test answers it.
    struct Puppet : Advert {
        void Load(const std::string &) override {}
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }

        bool loaded = false;
        int shows = 0;
    };

    void Initialize(const std::string &) override {}
    std::shared_ptr<Advert> CreateRewarded(const std::string &) override {
        return made.emplace_back(std::make_shared<Puppet>());
    }
    std::shared_ptr<Advert> CreateInterstitial(const std::string &unit) override {
        return CreateRewarded(unit);
    }

    // Holds rewarded adverts and interstitials together in the order of their creation. Sharing
    // ownership keeps an advert alive here for the test, whatever the wrapper does with it.
    std::vector<std::shared_ptr<Puppet>> made;
};

class Adverts : public testing::Test {
protected:
    Adverts() {
        // A volume other than 0 or 1 shows later whether the player's own value came back after
        // the silence of an advert.
        Volume().SetValue(0.7F);
        Node &row =
            kit::Place(kit::AddRow(test::GameStage::Screen(), "Row"), Align::Center, {}, {500, 60});
        kit::AddButton(row, "FreeGold", "").GetNode().Add<BuyTheGold>().gold = 5;
        kit::AddButton(row, "ShowAdvert", "").GetNode().Add<ButtonShowAds>();
        app.Frames();
    }

    // Must run before the test asks for adverts, since those already made belong to the service
    // that is replaced here.
    static Puppets &UsePuppets() {
        Services::Get().adverts = std::make_unique<Puppets>();
        return static_cast<Puppets &>(*Services::Get().adverts);
    }
    static GameManager &Game() { return *GameManager::Instance(); }
    static float Gold() { return Game().Progress().Score().gold.Value(); }
    static AudioSettings::CalledValue &Volume() {
        return Game().GetSettings().audioSettings.generalVolume;
    }

    test::GameStage app;
    UiDriver ui{app};
};

TEST_F(Adverts, GoldIsPaidOnlyForWatchingToTheEndAndIsSavedWithoutTheSilence) {
    EXPECT_EQ(UiDriver::TextOf("FreeGold"), "+5");
    ui.Click("FreeGold");
    EXPECT_EQ(UiDriver::TextOf("Toast"), LocalizedStrings::reward_ad_not_loaded());

    // The first click found no advert, yet the next one shows it without another request by the
    // test, so that click also began the load.
    app.Frames(2);
    ui.Click("FreeGold");
    app.Seconds(1);
    EXPECT_TRUE(Game().GamePaused());
    EXPECT_EQ(Volume().Value(), 0);
    ui.Click("Advert/Close");
    app.Seconds(10);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(Game().GamePaused());
    EXPECT_EQ(Volume().Value(), 0.7F);

    ui.Click("FreeGold");
    app.Seconds(31);
    // The game quits with the advert not yet closed by the player. After the restart the volume
    // must be the 0.7 from before it, not the 0 it was muted to.
    Window::Get().RequestClose();
    app.Restart();
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(Volume().Value(), 0.7F);
}

TEST_F(Adverts, TheFreeGoldTakesHalfAMinuteAsOnAPhoneAndIsLostByClosingSooner) {
    GADWrapper::LoadRewardedAd(FREE_GOLD);
    app.Frames(2);
    ui.Click("FreeGold");
    app.Seconds(29);
    EXPECT_EQ(Gold(), 0);
    ui.Click("Advert/Close");
    // 29 s of watching and 5 s after closing pass the half minute together, but time after closing
    // must not count.
    app.Seconds(5);
    EXPECT_EQ(Gold(), 0);

    ui.Click("FreeGold");
    // A new showing counts from zero: nothing is paid at 29.5 s, and the gold is there at 30.5 s.
    app.Seconds(29.5F);
    EXPECT_EQ(Gold(), 0);
    app.Seconds(1);
    EXPECT_EQ(Gold(), 5);
}

TEST_F(Adverts, AnInterstitialClosesAtOnceLeavesAPausedGamePausedAndReloads) {
    EXPECT_TRUE(GADWrapper::LoadInterstitialAd(BETWEEN));
    // Refused, because the interstitial asked for just before is still held.
    EXPECT_FALSE(GADWrapper::LoadInterstitialAd(BETWEEN));
    Game().PauseGame(false);
    // The second round works only if the advert was loaded again by itself after the first was
    // closed.
    for (int showing = 0; showing < 2; ++showing) {
        app.Frames(3);
        ui.Click("ShowAdvert");
        ui.ClickWhenReady("Advert/Close", 0.1F);
    }
    app.Frames(2);
    EXPECT_TRUE(Game().GamePaused());
}

TEST_F(Adverts, FailedLoadsAreRetriedAsOftenAsAskedAndFreeTheirPlace) {
    const auto &made = UsePuppets().made;
    GADWrapper::LoadRewardedAd(FREE_GOLD, 2);
    GADWrapper::LoadInterstitialAd(BETWEEN, 1);
    // Each failure may append a new advert to the list, so the size is read again at every step
    // and the retries are failed in their turn.
    for (std::size_t i = 0; i < made.size(); ++i) // NOLINT(*-loop-convert): it grows
        made[i]->OnFailedToLoad.Raise();
    // Two retries make 1 + 2 = 3 rewarded adverts, and one retry makes 1 + 1 = 2 interstitials.
    EXPECT_EQ(made.size(), 3U + 2U);

    // Two rewarded adverts may be pending at a time. Had the failed ones kept their places, the
    // first request here would be refused already.
    EXPECT_TRUE(GADWrapper::LoadRewardedAd(FREE_GOLD));
    EXPECT_TRUE(GADWrapper::LoadRewardedAd(FREE_GOLD));
    EXPECT_FALSE(GADWrapper::LoadRewardedAd(FREE_GOLD));
    ui.Click("FreeGold");
    EXPECT_EQ(UiDriver::TextOf("Toast"), LocalizedStrings::reward_ad_not_loaded_yet());
}

TEST_F(Adverts, AFailedShowIsRetriedTwiceAndThenGivenUp) {
    const auto &made = UsePuppets().made;
    GADWrapper::LoadRewardedAd(FREE_GOLD);
    made[0]->loaded = true;
    ui.Click("FreeGold");
    // One show and two retries make 3. The failures after that must not show the advert again.
    for (int failure = 0; failure < 5; ++failure)
        made[0]->OnFailedToShow.Raise();
    EXPECT_EQ(made[0]->shows, 3);
    EXPECT_EQ(UiDriver::TextOf("Toast"), LocalizedStrings::reward_ad_show_error());
    EXPECT_FALSE(Game().GamePaused());
}

} // namespace
} // namespace lochos
