#pragma once

#include "services/advert_service.h"

namespace lochos {

/// Adverts that are a card of the game's own. A rewarded one pays once it has been up long enough.
class LocalAdverts : public AdvertService {
public:
    explicit LocalAdverts(float secondsToReward) : _secondsToReward(secondsToReward) {}

    void Initialize(const std::string &applicationId) override;
    std::shared_ptr<Advert> CreateRewarded(const std::string &unitId) override;
    std::shared_ptr<Advert> CreateInterstitial(const std::string &unitId) override;

private:
    float _secondsToReward;
};

} // namespace lochos
