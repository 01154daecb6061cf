#pragma once

#include "engine/storage/enum_names.h"

#include <string>
#include <vector>

namespace lochos::test {

/// The visit to the market before a level.
struct MarketRecord {
    /// Once the loot is sold.
    float silver = 0;
    float gold = 0;
    float experience = 0;
    float healing = 0;
    // What was worth buying and could be paid for after the healing.
    bool gearOnOffer = false;
    bool pilumsOnOffer = false;
    bool trainingOnOffer = false;
    std::vector<std::string> bought;
};

enum class Outcome { Won, Died, Stuck };

constexpr auto EnumNames(Outcome) {
    using enum Outcome;
    return std::array{EnumName{Won, "won"}, EnumName{Died, "died"}, EnumName{Stuck, "stuck"}};
}

/// One level of a scripted campaign.
struct LevelRecord {
    MarketRecord market;
    Outcome outcome = Outcome::Stuck;
    float seconds = 0;
    float secondsFighting = 0;
    int menAtStart = 0;
    int menLost = 0;
    int menRecruited = 0;
    int formationChanges = 0;
    int skillsUsed = 0;
    int pilumVolleys = 0;
    int stacksLooted = 0;
};

} // namespace lochos::test
