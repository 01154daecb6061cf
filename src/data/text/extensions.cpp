/*
 * Gives enumeration values their text in the player's language or their colour, and words the
 * error for a bad field path. The lookups are switches without a default: a value outside the
 * enumerators, such as a cast integer, falls out of the switch and gets the fallback below it.
 * That fallback differs from function to function.
 */
#include "data/text/extensions.h"

#include "data/text/localized_strings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lochos::Tools::Extensions {
namespace {

using Texts = LocalizedStrings;

// The path follows directly, hence the space at the end.
constexpr std::string_view exmes = "Такого поля не существует: ";

// One scale serves both GetColor overloads, so a bad condition and damaged equipment look alike.
constexpr Color DARK_RED = Color::Hex(0x850000);
constexpr Color AMBER = Color::Hex(0x856600);
constexpr Color DARK_GREEN = Color::Hex(0x006E00);

} // namespace

std::string GetNameLocalize(UnitStats::EquipmentWeight weight) {
    using enum UnitStats::EquipmentWeight;
    switch (weight) {
    case VERY_LIGHT:
        return Texts::weight_very_light();
    case LIGHT:
        return Texts::weight_light();
    case MEDIUM:
        return Texts::weight_medium();
    case HEAVY:
        return Texts::weight_heavy();
    case VERY_HEAVY:
        return Texts::weight_very_heavy();
    }
    return Texts::missing_string();
}

std::string GetNameLocalise(EquipmentStats::Durability durability) {
    using enum EquipmentStats::Durability;
    switch (durability) {
    case NEW:
        return Texts::durability_new();
    case WORN:
        return Texts::durability_worn();
    case DAMAGED:
        return Texts::durability_damaged();
    }
    // A fixed word, the same in every language.
    return "ERROR";
}

std::string GetNameLocalize(HealTarget target) {
    switch (target) {
    case HealTarget::WEAKEST:
        return Texts::healtarget_weakest();
    case HealTarget::STRONGEST:
        return Texts::healtarget_strongest();
    }
    return Texts::error();
}

std::string GetNameLocalize(Currency currency) {
    switch (currency) {
    case Currency::SILVER:
        return Texts::silver();
    case Currency::GOLD:
        return Texts::gold();
    case Currency::EXPIRIENCE:
        return Texts::expirience();
    case Currency::ANY:
        // ANY has no name of its own here and shares the error text with unknown values.
        break;
    }
    return Texts::error();
}

std::string GetNameLocalise(Executable::ExecatableUseType useType) {
    using enum Executable::ExecatableUseType;
    switch (useType) {
    case CLICK:
        return Texts::executable_use_type_click();
    case DRAG_DROP_PLASE:
        return Texts::executable_use_type_drag_drop_place();
    case DRAG_DIRECTION:
        return Texts::executable_use_type_drag_direction();
    }
    return Texts::missing_string();
}

std::string GetNamelocalize(FormationStats::Formations formation) {
    using enum FormationStats::Formations;
    switch (formation) {
    case RANKS:
        return Texts::formation_ranks_name();
    case PHALANX:
        return Texts::formation_phalanx_name();
    case RISEDSHIELDS:
        return Texts::formation_shields_name();
    }
    // An unknown formation gives an empty string, so a caller gets no placeholder text to show.
    return {};
}

Color GetColor(Description::ConditionsInfo::Conditions condition) {
    using enum Description::ConditionsInfo::Conditions;
    switch (condition) {
    case BAD:
        return DARK_RED;
    case MEDIUM:
        return AMBER;
    case GOOD:
        return DARK_GREEN;
    }
    // White lies outside the three-colour scale, so an unknown condition is not taken for a
    // rating. The durability overload uses black for the same case.
    return Colors::WHITE;
}

Color GetColor(EquipmentStats::Durability durability) {
    using enum EquipmentStats::Durability;
    switch (durability) {
    case DAMAGED:
        return DARK_RED;
    case WORN:
        return AMBER;
    case NEW:
        return DARK_GREEN;
    }
    return Colors::BLACK;
}

void ThrowNoSuchField(std::span<const std::string_view> path) {
    // IncreaseNumberField cuts the path after the name that failed. For {"damage", "baseDamage",
    // "x"}, where "damage" has no "baseDamage", the message ends in "damage/baseDamage".
    throw std::runtime_error(fmt::format("{}{}", exmes, fmt::join(path, "/")));
}

} // namespace lochos::Tools::Extensions
