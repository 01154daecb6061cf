/*
 * Builds the set of services the game uses and hands it out from one shared object. Start loads
 * the configuration first, because the game services, adverts and analytics take values from it.
 * Get calls Start itself when needed.
 */
#include "services/services.h"

#include "engine/app.h"
#include "services/local/local_adverts.h"
#include "services/local/local_analytics.h"
#include "services/local/local_game_services.h"
#include "services/local/local_social.h"

namespace lochos {
namespace {

AppStatic<Services> running;

} // namespace

void Services::Start(const ServicesOptions &options) {
    const AppConfig &app = App::Get().Config();
    const std::filesystem::path dataDir = app.dataDir / "services";
    const std::filesystem::path ownDir = app.userDir / "services";

    Services &services = *running;
    services.config = ServicesConfig::Load(dataDir / "config.json");
    services.games = std::make_unique<LocalGameServices>(
        options.profileDir.empty() ? ownDir : options.profileDir, options.offline,
        services.config.newProfileEmail, LoadAchievements(dataDir / "achievements.json"));
    services.adverts = std::make_unique<LocalAdverts>(services.config.secondsToReward);
    services.analytics = std::make_unique<LocalAnalytics>(ownDir / "analytics.jsonl",
                                                          services.config.largestAnalyticsFile);
    services.attribution = std::make_unique<LocalAttribution>();
    services.social = std::make_unique<LocalSocial>();
}

Services &Services::Get() {
    // The games pointer is the sign that Start has run, so it must not be left empty afterwards.
    if (!running->games)
        Start({});
    return *running;
}

} // namespace lochos
