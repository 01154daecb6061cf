#pragma once

#include "engine/core/object.h"
#include "services/attribution_service.h"
#include "services/social_service.h"

namespace lochos {

/// A social service with no network behind it. The game is hidden while its window is minimised.
class LocalSocial : public SocialService, public Object {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onComplete,
                    std::function<void(bool shown)> onVisibilityChanged) override;
    void ActivateApp() override;

private:
    bool _initialized = false;
};

/// An attribution service that only notes its start in the log.
class LocalAttribution : public AttributionService {
public:
    void Initialize(const std::string &developerKey, const std::string &applicationId) override;
};

} // namespace lochos
