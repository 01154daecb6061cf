#pragma once

#include "battle/items/equipment_stats.h"
#include "battle/skills/executable.h"
#include "battle/stats/unit_stats.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/storage/fields.h"
#include "screens/hospital/heal_target.h"

#include <cmath>
#include <span>
#include <string>

namespace lochos::Tools::Extensions {

// The names of enumeration values in the player's language.
std::string GetNameLocalize(UnitStats::EquipmentWeight weight);
std::string GetNameLocalise(EquipmentStats::Durability durability);
std::string GetNameLocalize(HealTarget target);
std::string GetNameLocalize(Currency currency);
std::string GetNameLocalise(Executable::ExecatableUseType useType);
std::string GetNamelocalize(FormationStats::Formations formation);

// Dark red, amber or dark green, from worst to best.
Color GetColor(Description::ConditionsInfo::Conditions condition);
Color GetColor(EquipmentStats::Durability durability);

/// The first `T` above the node, nearest first, or null. The node's own are not looked at.
template <class T> T *GetComponentInParentUpToHierarchy(const Node &node) {
    return node.Parent() ? node.Parent()->GetInParents<T>() : nullptr;
}

/// Throws the error for a chain of names that leads to no numeric field.
[[noreturn]] void ThrowNoSuchField(std::span<const std::string_view> path);

/// Adds to the number at the end of a chain of field names, such as {"damage", "baseDamage"}. An
/// integer takes the nearest whole number, halves to the even one. Throws, with nothing changed,
/// when there is no such number or the sum does not fit.
template <class T>
void IncreaseNumberField(T &value, float amount, std::span<const std::string_view> path,
                         std::size_t startIndex = 0) {
    if (startIndex < path.size()) {
        if constexpr (Record<T>) {
            const auto descend = [&](auto &field) {
                IncreaseNumberField(field, amount, path, startIndex + 1);
            };
            if (VisitField(value, path[startIndex], descend))
                return;
        }
        ThrowNoSuchField(path.first(startIndex + 1));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<float>(value) + amount;
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const double sum = std::nearbyint(static_cast<float>(value) + amount);
        using Limits = std::numeric_limits<T>;
        if (!(sum >= Limits::min() && sum < static_cast<double>(Limits::max()) + 1))
            throw std::overflow_error("A raised number does not fit its field");
        value = static_cast<T>(sum);
    } else if (!path.empty()) {
        ThrowNoSuchField(path);
    }
}

} // namespace lochos::Tools::Extensions
