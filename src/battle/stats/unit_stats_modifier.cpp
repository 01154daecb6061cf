/*
 * Checks modifier entries after reading and describes a modifier to the player, one line for each
 * entry that is not zero.
 */
#include "battle/stats/unit_stats_modifier.h"

#include "battle/items/description.h"
#include "data/text/localization.h"
#include "data/text/string_formats.h"
#include "engine/storage/fields.h"

namespace lochos {
namespace {

using Modifyer = UnitStatsModifier::Modifyer;

// An added value is shown as the bare signed number; a multiplied one also says that it relates to
// the base value.
std::string Describe(Modifyer entry) {
    std::string text = FormatNumber(entry.value, StringFormats::floatSignNumberPercent);
    if (entry.type == Modifyer::ValueType::ADD)
        return text;
    // Equipment joins this text without a gap, so a language may bring the space along.
    const std::string &suffix = LocalizedStrings::baseValue();
    return text + (suffix.starts_with(' ') ? "" : " ") + suffix;
}

} // namespace

// At -1 the factor would be 0, and taking the modifier back would divide by it; below -1 the stat
// would change sign.
void UnitStatsModifier::Modifyer::AfterRead() const {
    Check(type == ValueType::ADD || value > -1, "a multiplied value must be above -1");
}

Description UnitStatsModifier::GetDescription() const {
    Description description{.icon = uiInfo.icon,
                            .name = Localization::GetString(uiInfo.resourceName),
                            .desc = Localization::GetString(uiInfo.resourceDesc)};
    // Fields passes every listed field, and the type test keeps only the entries. The field's name
    // doubles as the key of its translated label, so renaming one affects the text.
    const auto addLine = [&]<class Field>(std::string_view key, const Field &entry) {
        if constexpr (std::same_as<Field, Modifyer>) {
            if (entry.value != 0)
                description.stats.push_back(
                    {Localization::GetString(key), Describe(entry), entry.value > 0});
        }
    };
    Fields(*this, addLine);
    return description;
}

} // namespace lochos
