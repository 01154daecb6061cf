#pragma once

#include "services/advert_service.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/game_services.h"
#include "services/services_config.h"
#include "services/social_service.h"

#include <filesystem>
#include <memory>

namespace lochos {

/// What the command line says about the services.
struct ServicesOptions {
    /// Where the profile, its saved games and its achievements lie; empty for `<user
    /// dir>/services`.
    std::filesystem::path profileDir;
    /// Makes every sign-in fail.
    bool offline = false;
};

/// The providers of the outside services for the running App. They start as the local ones, which
/// send nothing off the machine; any may be replaced before the game first uses it.
struct Services {
    ServicesConfig config;
    std::unique_ptr<GameServices> games;
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<SocialService> social;

    /// Reads the configuration and makes the local providers.
    static void Start(const ServicesOptions &options);
    /// Starts them with the default options if nobody has.
    static Services &Get();
};

} // namespace lochos
