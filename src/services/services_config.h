#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lochos {

/// The identifiers, keys and limits of the outside services, from services/config.json.
struct ServicesConfig {
    std::string applicationId;

    std::string advertApplicationId;
    std::string advertTestDevice;
    /// By placement: the service's test unit, then the game's own.
    std::array<std::string, 2> rewardedUnits;
    std::array<std::string, 2> interstitialUnits;
    float secondsToReward = 0;

    std::string newProfileEmail;
    std::vector<std::string> testerEmails;

    std::uintmax_t largestAnalyticsFile = 0;
    std::string attributionKey;

    /// Throws with the file's name when it is missing or wrong.
    static ServicesConfig Load(const std::filesystem::path &file);
};

} // namespace lochos
