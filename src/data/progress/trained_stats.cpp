/*
 * Merges and repairs the trained stats by looping over one table of member pointers.
 */
#include "data/progress/trained_stats.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lochos {
namespace {

constexpr std::array STATS{&DSUnitStats::health,      &DSUnitStats::attack,
                           &DSUnitStats::defence,     &DSUnitStats::speed,
                           &DSUnitStats::aceleration, &DSUnitStats::rotationSpeed};

} // namespace

void DSUnitStats::Merge(const DSUnitStats &other) {
    for (const auto stat : STATS)
        (this->*stat).SetValue(std::max((this->*stat).Value(), (other.*stat).Value()));
}

void DSUnitStats::RepairMaxMinRanges() {
    // The defaults bring the ranges back before SetValue clamps: a loaded health of 300 with a
    // saved maximum of 500 becomes 200.
    const DSUnitStats loaded = std::exchange(*this, {});
    for (const auto stat : STATS) {
        (this->*stat).SetValue((loaded.*stat).Value());
        (this->*stat).SetProgress((loaded.*stat).Progress());
    }
}

} // namespace lochos
