#pragma once

#include "services/advert_service.h"

#include <functional>

namespace lochos {

/// The game's only door to the advert service. It keeps a small stock of adverts for each
/// placement, and mutes and pauses the game while one covers it.
class GADWrapper {
public:
    enum class RewardedAdId { ID__TEST, ID_FREE_GOLD }; // NOLINT(*-reserved-identifier)
    enum class InterstitialAdId {
        ID__TEST, // NOLINT(*-reserved-identifier)
        ID_ALL_KIND_OF_INTERSTITIAL_ADS
    };
    using RewardAction = std::function<void(const AdvertReward &)>;

    /// Sets how many adverts of one placement may be loading, loaded or showing at once.
    static void Initialize(int maximumSameRevardedAds, int maximumSameInterstitialAds);

    /// False when the placement's stock is full.
    static bool LoadRewardedAd(RewardedAdId adId, int tryReloadOnLoadingFailed = 0);
    static bool LoadInterstitialAd(InterstitialAdId adId, int tryReloadOnLoadingFailed = 0);

    /// False, with a toast, when none is loaded.
    static bool ShowRewardedAd(RewardedAdId adId, RewardAction onRewardEarned,
                               bool loadOneMoreOnOpening, bool reloadAfterClosing,
                               int tryReshowingOnShowingFailed);
    /// False when none is loaded.
    static bool ShowInterstitialAd(InterstitialAdId adId, bool loadOneMoreOnOpening,
                                   bool reloadAfterClosing);

    /// An advert covers the game.
    static bool IsAdvertOpen();
    /// Gives back the volume that an open advert has taken, so that its silence is never saved.
    static void RestoreVolume();
};

} // namespace lochos
