#pragma once

#include "data/progress/currency.h"
#include "engine/render/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace lochos {

/// The one shape in which tips and panels show anything: equipment, skills, modifiers, formations.
/// A thing fills the members that it has, and views skip the empty ones. All texts are localized.
struct Description {
    /// One line.
    struct DescriptionItem {
        /// The caption.
        std::string name;
        /// The value.
        std::string description;
        /// It is good for its owner.
        bool itPositiveDesc = false;

        bool operator==(const DescriptionItem &) const = default;
    };
    using Lines = std::vector<DescriptionItem>;

    struct CostInfo {
        std::optional<int> costPerOne;
        std::optional<int> costAll;
        std::optional<Currency> costCurrency;
    };

    /// The state of wear.
    struct ConditionsInfo {
        enum class Conditions { BAD, MEDIUM, GOOD };

        std::string name;
        Conditions value = Conditions::BAD;
    };

    Sprite icon;
    std::string name;
    std::string desc;
    /// Warnings: what the thing forbids.
    Lines constraints;
    Lines stats;
    std::optional<CostInfo> cost;
    std::optional<ConditionsInfo> condition;
    /// How a skill or consumable is aimed.
    std::string useType;
    Lines secondStats;
    /// The headings of the two groups of stats.
    std::string statsName;
    std::string secondStatsName;
};

/// Something that describes itself to a view that does not know its type. Plain value records have
/// the same function without this base.
class IDescriptionable {
public:
    virtual Description GetDescription() const = 0;

protected:
    ~IDescriptionable() = default;
};

} // namespace lochos
