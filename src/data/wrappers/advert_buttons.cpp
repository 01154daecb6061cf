/*
 * Connects two buttons to the adverts of GADWrapper. BuyTheGold passes along a reward action that
 * queues the payment and the saving of progress on the main thread dispatcher, and it requests an
 * advert when none could be shown.
 */
#include "data/wrappers/advert_buttons.h"

#include "data/progress/player_progress.h"
#include "data/wrappers/gad_wrapper.h"
#include "engine/core/dispatcher.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"

#include <fmt/core.h>

namespace lochos {

void ButtonShowAds::OnStart() {
    GetNode().Require<Button>().OnClick.Add(this, [] {
        GADWrapper::ShowInterstitialAd(
            GADWrapper::InterstitialAdId::ID_ALL_KIND_OF_INTERSTITIAL_ADS, false, true);
    });
}

void BuyTheGold::OnStart() {
    GetNode().Require<Button>().OnClick.Add(this, &BuyTheGold::OnClick);
    if (Label *own = GetNode().ChildCount() > 0 ? GetNode().Child(0).Get<Label>() : nullptr)
        text = own;
    if (text)
        text->SetText(fmt::format("+{}", gold));
}

void BuyTheGold::OnClick() const {
    constexpr int TRIES = 2;
    constexpr auto PLACEMENT = GADWrapper::RewardedAdId::ID_FREE_GOLD;
    // The amount is copied into both lambdas, so neither needs this component to exist when the
    // reward comes.
    const auto reward = [amount = gold](const AdvertReward &) {
        MainThreadDispatcher::Get().Enqueue([amount] {
            GameManager::Instance()->Progress().Score().gold.Add(amount);
            GameManager::Instance()->SaveProgress();
        });
    };
    // Pressing again while adverts are still loading is harmless to the stock: the request is
    // refused once the limit for this placement is reached.
    if (!GADWrapper::ShowRewardedAd(PLACEMENT, reward, true, false, TRIES))
        GADWrapper::LoadRewardedAd(PLACEMENT, TRIES);
}

} // namespace lochos
