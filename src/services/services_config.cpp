/*
 * Turns the services' JSON file into a filled ServicesConfig. Every key is read with at, which
 * throws when it is missing, so no setting quietly keeps its default and a new one must be added
 * to the file as well.
 */
#include "services/services_config.h"

#include "services/json_file.h"

namespace lochos {

ServicesConfig ServicesConfig::Load(const std::filesystem::path &file) {
    return ReadJsonFile(file, [](const nlohmann::json &json) {
        ServicesConfig config;
        json.at("applicationId").get_to(config.applicationId);

        const nlohmann::json &adverts = json.at("adverts");
        adverts.at("applicationId").get_to(config.advertApplicationId);
        adverts.at("testDevice").get_to(config.advertTestDevice);
        // Both unit lists need at least two entries, as filling the array from a shorter one
        // throws.
        adverts.at("rewardedUnits").get_to(config.rewardedUnits);
        adverts.at("interstitialUnits").get_to(config.interstitialUnits);
        adverts.at("secondsToReward").get_to(config.secondsToReward);

        json.at("gameServices").at("newProfileEmail").get_to(config.newProfileEmail);
        json.at("gameServices").at("testerEmails").get_to(config.testerEmails);
        json.at("analytics").at("largestFileBytes").get_to(config.largestAnalyticsFile);
        json.at("attribution").at("developerKey").get_to(config.attributionKey);
        return config;
    });
}

} // namespace lochos
