#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>

namespace lochos {

/// What the advert service says a watched advert is worth.
struct AdvertReward {
    std::string type;
    double amount = 0;
};

/// One advert, from its request to its closing. Its events come later, on the main thread.
class Advert {
public:
    virtual ~Advert() = default;

    Event<> OnLoaded;
    Event<> OnFailedToLoad;
    Event<> OnOpening;
    /// Rewarded adverts only.
    Event<> OnFailedToShow;
    Event<const AdvertReward &> OnRewardEarned;
    Event<> OnClosed;

    virtual void Load(const std::string &testDevice) = 0;
    /// True from OnLoaded until Show.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The service that supplies adverts. An advert is destroyed by letting go of it.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialize(const std::string &applicationId) = 0;
    virtual std::shared_ptr<Advert> CreateRewarded(const std::string &unitId) = 0;
    virtual std::shared_ptr<Advert> CreateInterstitial(const std::string &unitId) = 0;
};

} // namespace lochos
