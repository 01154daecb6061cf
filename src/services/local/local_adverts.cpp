/*
 * Stands in for adverts with a page on the game's own screens. Load and Show only queue a step for
 * the main thread, and the step raises the events. Each successful load allows one Show, and a
 * rewarded advert differs from an interstitial only in having a time.
 */
#include "services/local/local_adverts.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "services/local/service_screens.h"

#include <optional>
#include <utility>

namespace lochos {
namespace {

class LocalAdvert : public Advert, public Object {
public:
    /// Without a time, it pays nothing.
    explicit LocalAdvert(std::optional<float> secondsToReward)
        : _secondsToReward(secondsToReward) {}

    void Load(const std::string &) override { Later(&LocalAdvert::FinishLoading); }
    bool IsLoaded() const override { return _loaded; }
    void Show() override {
        // Cleared at once, so a second Show without another load fails.
        Later(std::exchange(_loaded, false) ? &LocalAdvert::Open : &LocalAdvert::FailToShow);
    }

private:
    void Later(void (LocalAdvert::*step)()) {
        // The advert may be let go of while the step waits; the step then does nothing.
        MainThreadDispatcher::Get().Enqueue([self = Ref(this), step] {
            if (self)
                (self.Get()->*step)();
        });
    }

    void FinishLoading() {
        // Set before the event, so that a listener can call Show from within OnLoaded.
        _loaded = ServiceScreens::Current() != nullptr;
        (_loaded ? OnLoaded : OnFailedToLoad).Raise();
    }

    void FailToShow() { OnFailedToShow.Raise(); }

    void Open() {
        AdvertPage page;
        page.close = [self = Ref(this)] {
            if (self)
                self->OnClosed.Raise();
        };
        // An interstitial has no time, so its page gets no reward callback.
        if (_secondsToReward) {
            page.secondsToReward = *_secondsToReward;
            page.reward = [self = Ref(this)] {
                if (self)
                    self->OnRewardEarned.Raise({"reward", 1});
            };
        }
        ServiceScreens::Current()->Show(std::move(page));
        OnOpening.Raise();
    }

    std::optional<float> _secondsToReward;
    bool _loaded = false;
};

} // namespace

void LocalAdverts::Initialize(const std::string &applicationId) {
    Log::Info("Adverts: local cards for " + applicationId);
}

std::shared_ptr<Advert> LocalAdverts::CreateRewarded(const std::string &) {
    return std::make_shared<LocalAdvert>(_secondsToReward);
}

std::shared_ptr<Advert> LocalAdverts::CreateInterstitial(const std::string &) {
    return std::make_shared<LocalAdvert>(std::nullopt);
}

} // namespace lochos
