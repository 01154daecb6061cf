/*
 * Holds the numbers of the three formations and turns them into text for the player. Each
 * formation is built afresh as a record in which an unnamed field stays 0 and so changes nothing.
 * UnitStats::CalcStats reads the UNIT numbers of the same record that GetDescription puts into
 * words, so a new number here changes both the fight and the text.
 */
#include "battle/stats/formation_stats.h"

#include "data/text/extensions.h"
#include "data/text/localized_strings.h"
#include "data/text/string_formats.h"

#include <fmt/core.h>

namespace lochos {
namespace {

std::string AboutFormation(FormationStats::Formations formation) {
    using enum FormationStats::Formations;
    switch (formation) {
    case RANKS:
        return LocalizedStrings::formation_ranks_description();
    case PHALANX:
        return LocalizedStrings::formation_phalanx_description();
    case RISEDSHIELDS:
        return LocalizedStrings::formation_shields_description();
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace

FormationStats FormationStats::Ranks() {
    return {.FORMATION = Formations::RANKS, .UNIT_ADDITIONAL_ATTACK = 0.1F, .COOLDOWN = 3};
}

// A fraction of -0.8 leaves a fifth: a speed of 2 becomes 0.4. Base damage grows by 0.9, so 10
// becomes 19, and the defended sector is halved.
FormationStats FormationStats::Phalanx() {
    return {.FORMATION = Formations::PHALANX,
            .SQUAD_ADDITIONAL_SPEED = -0.8F,
            .SQUAD_ADDITIONAL_ROTATION_SPEED = -0.9F,
            .UNIT_ADDITIONAL_SPEED = -0.8F,
            .UNIT_ADDITIONAL_ROTATION_SPEED = -0.955F,
            .UNIT_ADDITIONAL_DAMAGE = 0.9F,
            .UNIT_ADDITIONAL_DEFENCE = 0.1F,
            .UNIT_ADDITIONAL_DEFENCE_SECTOR = -0.5F,
            .COOLDOWN = 3};
}

// Attack is halved and defence falls to a fifth. The gain is not in this record: CalcStats checks
// for this formation and then counts the shield's missile block in full.
FormationStats FormationStats::RisedShields() {
    return {.FORMATION = Formations::RISEDSHIELDS,
            .UNIT_ADDITIONAL_ATTACK = -0.5F,
            .UNIT_ADDITIONAL_DEFENCE = -0.8F,
            .UNIT_CHARGE_DEFLECT = -0.2F,
            .COOLDOWN = 0.5F};
}

// Anything but the other two gives ranks.
FormationStats FormationStats::Of(Formations formation) {
    if (formation == Formations::PHALANX)
        return Phalanx();
    return formation == Formations::RISEDSHIELDS ? RisedShields() : Ranks();
}

Description::Lines FormationStats::GetModifiers() const {
    Description::Lines lines;
    // A zero gets no line. 0.1 reads as +10%; the plus is added by hand, while a negative number
    // brings its own sign. The last value marks a gain or a loss.
    const auto addFactor = [&lines](const std::string &name, float value) {
        if (value != 0)
            lines.push_back(
                {name,
                 fmt::format("{}{}% {}", value > 0 ? "+" : "", FormatNumber(value * 100, "###"),
                             LocalizedStrings::currentValue()),
                 value > 0});
    };
    const auto addTerm = [&lines](const std::string &name, float value) {
        if (value != 0)
            lines.push_back(
                {name, FormatNumber(value, StringFormats::intSignNumberPercent), value > 0});
    };

    // The phalanx fills four of these lines: speed, rotation, damage and defence.
    addFactor(LocalizedStrings::speed(), UNIT_ADDITIONAL_SPEED);
    addFactor(LocalizedStrings::rotationSpeed(), UNIT_ADDITIONAL_ROTATION_SPEED);
    addFactor(LocalizedStrings::baseDamage(), UNIT_ADDITIONAL_DAMAGE);
    addFactor(LocalizedStrings::attack(), UNIT_ADDITIONAL_ATTACK);
    addFactor(LocalizedStrings::defence(), UNIT_ADDITIONAL_DEFENCE);
    addTerm(LocalizedStrings::chargeImpact(), UNIT_CHARGE_IMPACT);
    addTerm(LocalizedStrings::chargeDeflect(), UNIT_CHARGE_DEFLECT);
    return lines;
}

Description FormationStats::GetDescription() const {
    return {.name = Tools::Extensions::GetNamelocalize(FORMATION),
            .desc = AboutFormation(FORMATION),
            .stats = GetModifiers()};
}

} // namespace lochos
