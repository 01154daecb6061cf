/*
 * Keeps a stock of rewarded and interstitial adverts and takes them through loading, showing and
 * closing. Load creates an advert, lists it and connects its events; Show picks a loaded one from
 * the list and stores the caller's wishes with it. From there the events lead on: opening mutes
 * and pauses the game, closing puts both back, and failures may start another try. The list in
 * `stock` owns the entries, while most handlers hold only weak pointers, so they fall silent once
 * an entry is gone.
 */
#include "data/wrappers/gad_wrapper.h"

#include "data/settings/settings.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "level/flow/game_manager.h"
#include "services/services.h"
#include "ui/dialogs/toast.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace lochos {
namespace {

/// A rewarded or an interstitial placement.
struct Placement {
    bool rewarded = false;
    // The index of the advert unit in the configuration. Each kind has its own list, so rewarded 0
    // and interstitial 0 are different placements and the flag has to take part in the comparison.
    std::size_t id = 0;

    bool operator==(const Placement &) const = default;
};

Placement PlacementOf(GADWrapper::RewardedAdId id) { return {true, static_cast<std::size_t>(id)}; }
Placement PlacementOf(GADWrapper::InterstitialAdId id) {
    return {false, static_cast<std::size_t>(id)};
}

/// What the caller asked of one showing.
struct Showing {
    GADWrapper::RewardAction onRewardEarned;
    bool loadOneMoreOnOpening = false;
    bool reloadAfterClosing = false;
    int tryReshowingOnShowingFailed = 0;
};

/// One advert, listed from its request until it has closed or failed for good.
struct AdWrap {
    Placement placement;
    std::shared_ptr<Advert> ad;
    // Tries left for loading. A follow-up advert requested at opening or closing gets the same
    // number.
    int tryReloadOnLoadingFailed = 0;
    Showing showing = {};
    /// Set while the advert has the game muted.
    std::optional<float> oldGameVolume = {};
    bool oldGamePaused = false;
};

struct Stock {
    // Both limits are 0 until Initialize sets them, and until then Load refuses every request.
    int mostRewarded = 0;
    int mostInterstitial = 0;
    std::vector<std::shared_ptr<AdWrap>> listed;
};
AppStatic<Stock> stock;

/// A scene without a toast shows the player nothing.
void Tell(std::string_view text) {
    if (Toast *toast = Toast::Instance())
        toast->Show(text);
}

bool Load(Placement placement, int tries);
bool Show(Placement placement, Showing showing);

// Counts adverts that are still loading or on the screen as well as those ready to show.
auto CountListed(Placement placement) {
    return std::ranges::count(stock->listed, placement, &AdWrap::placement);
}

// Compares addresses, because several entries may share a placement. Handlers may go on using the
// entry afterwards, since Listen holds a shared pointer to it during the call.
void Unlist(const AdWrap &wrap) {
    std::erase_if(stock->listed, [&wrap](const auto &entry) { return entry.get() == &wrap; });
}

GameManager &Game() { return *Ref(GameManager::Instance()); }

void Unmute(AdWrap &wrap) {
    // Takes the stored volume out, so it is put back only once, whichever of RestoreVolume and
    // OnClosed comes first.
    if (const auto volume = std::exchange(wrap.oldGameVolume, std::nullopt))
        Game().GetSettings().audioSettings.generalVolume.SetValue(*volume);
}

void OnOpening(AdWrap &wrap) {
    Guarded("while an advert opened", [&wrap] {
        AudioSettings::CalledValue &volume = Game().GetSettings().audioSettings.generalVolume;
        // Volume and pause are read before they are changed; otherwise closing would restore
        // silence and a paused game.
        wrap.oldGameVolume = volume.Value();
        wrap.oldGamePaused = Game().GamePaused();
        volume.SetValue(0);
        Game().PauseGame(true);
    });
    // The opening advert is still listed and counts against the limit: with a limit of 1 this
    // request is refused, with 2 it passes if no other is listed.
    if (wrap.showing.loadOneMoreOnOpening)
        Load(wrap.placement, wrap.tryReloadOnLoadingFailed);
}

void OnClosed(AdWrap &wrap) {
    // Comes before the reload below, which needs the free place: with a limit of 1 it would be
    // refused otherwise.
    Unlist(wrap);
    Guarded("while an advert closed", [&wrap] {
        Unmute(wrap);
        Game().SetPauseGame(wrap.oldGamePaused, false);
    });
    if (wrap.showing.reloadAfterClosing)
        Load(wrap.placement, wrap.tryReloadOnLoadingFailed);
}

void OnRewardEarned(AdWrap &wrap, const AdvertReward &reward) {
    if (wrap.showing.onRewardEarned)
        Guarded("in an advert's reward", [&] { wrap.showing.onRewardEarned(reward); });
}

void OnFailedToShow(AdWrap &wrap) {
    Showing again = wrap.showing;
    // Tests the tries, then takes one off the copy. Starting from 2, the retries carry 1 and 0,
    // and the next failure ends it: three showings at most.
    const bool retry = again.tryReshowingOnShowingFailed-- > 0;
    // One that can never be shown again would hold its place in the stock for ever.
    if (!retry || !wrap.ad->IsLoaded())
        Unlist(wrap);
    // Searches the stock anew, so another loaded advert of the placement may take over. If none is
    // ready, the player is told and the remaining tries lapse.
    if (retry)
        Show(wrap.placement, std::move(again));
}

void OnFailedToLoad(AdWrap &wrap) {
    // Frees the place before the next request, which would otherwise count the failed advert. With
    // 2 tries the requests carry 2, 1 and 0, three in all.
    Unlist(wrap);
    if (wrap.tryReloadOnLoadingFailed > 0)
        Load(wrap.placement, wrap.tryReloadOnLoadingFailed - 1);
}

/// The handler runs only while the advert is listed, and keeps it alive for the call.
template <class... Args>
void Listen(Event<Args...> &event, const std::shared_ptr<AdWrap> &wrap,
            void (*handler)(AdWrap &, Args...)) {
    // A shared pointer here would close a circle, as the entry owns the advert and the advert's
    // event owns this handler; neither would ever be freed.
    event.Add(nullptr, [listed = std::weak_ptr(wrap), handler](Args... args) {
        if (const auto alive = listed.lock())
            handler(*alive, args...);
    });
}

// False means that the limit is reached. True means only that a request was made; its outcome
// arrives through the events.
bool Load(Placement placement, int tries) {
    const auto count = CountListed(placement);
    const int most = placement.rewarded ? stock->mostRewarded : stock->mostInterstitial;
    if (placement.rewarded)
        Log::Info(fmt::format("count of olready loaded advertising {} is: {}. and max is: {}",
                              placement.id == 0 ? "ID__TEST" : "ID_FREE_GOLD", count, most));
    if (count >= most)
        return false;

    const Services &services = Services::Get();
    // `at` throws when the configuration has no unit for this id, and nothing has been listed by
    // then.
    const std::shared_ptr<Advert> ad =
        placement.rewarded
            ? services.adverts->CreateRewarded(services.config.rewardedUnits.at(placement.id))
            : services.adverts->CreateInterstitial(
                  services.config.interstitialUnits.at(placement.id));
    const auto wrap = std::make_shared<AdWrap>(AdWrap{placement, ad, tries});
    // Listing and connecting come before the advert's Load, so that an answer given during that
    // call still finds its entry and handlers.
    stock->listed.push_back(wrap);

    Listen(ad->OnFailedToLoad, wrap, OnFailedToLoad);
    Listen(ad->OnOpening, wrap, OnOpening);
    Listen(ad->OnClosed, wrap, OnClosed);
    if (placement.rewarded) {
        ad->OnFailedToShow.Add(nullptr, [] { Tell(LocalizedStrings::reward_ad_show_error()); });
        Listen(ad->OnFailedToShow, wrap, OnFailedToShow);
        Listen(ad->OnRewardEarned, wrap, OnRewardEarned);
    }
    ad->Load(services.config.advertTestDevice);
    return true;
}

bool Show(Placement placement, Showing showing) {
    const auto ready = std::ranges::find_if(stock->listed, [placement](const auto &wrap) {
        return wrap->placement == placement && wrap->ad->IsLoaded();
    });
    // Requests nothing, which is left to the caller. Only for rewarded adverts is the player told,
    // and the text depends on whether one is listed but not ready, or none is listed at all.
    if (ready == stock->listed.end()) {
        if (placement.rewarded)
            Tell(CountListed(placement) > 0 ? LocalizedStrings::reward_ad_not_loaded_yet()
                                            : LocalizedStrings::reward_ad_not_loaded());
        return false;
    }
    (*ready)->showing = std::move(showing);
    (*ready)->ad->Show();
    return true;
}

} // namespace

void GADWrapper::Initialize(int maximumSameRevardedAds, int maximumSameInterstitialAds) {
    // The limits hold for each placement, not for the whole kind: 2 allows two listed adverts of
    // every rewarded id.
    stock->mostRewarded = maximumSameRevardedAds;
    stock->mostInterstitial = maximumSameInterstitialAds;
    Services::Get().adverts->Initialize(Services::Get().config.advertApplicationId);
}

bool GADWrapper::LoadRewardedAd(RewardedAdId adId, int tryReloadOnLoadingFailed) {
    return Load(PlacementOf(adId), tryReloadOnLoadingFailed);
}

bool GADWrapper::LoadInterstitialAd(InterstitialAdId adId, int tryReloadOnLoadingFailed) {
    return Load(PlacementOf(adId), tryReloadOnLoadingFailed);
}

bool GADWrapper::ShowRewardedAd(RewardedAdId adId, RewardAction onRewardEarned,
                                bool loadOneMoreOnOpening, bool reloadAfterClosing,
                                int tryReshowingOnShowingFailed) {
    // The braces fill Showing by position, so they must follow the order of its fields.
    return Show(PlacementOf(adId), {std::move(onRewardEarned), loadOneMoreOnOpening,
                                    reloadAfterClosing, tryReshowingOnShowingFailed});
}

bool GADWrapper::ShowInterstitialAd(InterstitialAdId adId, bool loadOneMoreOnOpening,
                                    bool reloadAfterClosing) {
    return Show(PlacementOf(adId), {{}, loadOneMoreOnOpening, reloadAfterClosing});
}

bool GADWrapper::IsAdvertOpen() {
    // A stored volume doubles as the mark of an open advert, so this turns false once the volume
    // has been given back.
    return std::ranges::any_of(stock->listed,
                               [](const auto &wrap) { return wrap->oldGameVolume.has_value(); });
}

// Gives back only the volume: entries stay listed and the pause stays. When the advert closes
// later, Unmute finds nothing stored and leaves the volume as it is.
void GADWrapper::RestoreVolume() {
    for (const auto &wrap : stock->listed)
        Unmute(*wrap);
}

} // namespace lochos
