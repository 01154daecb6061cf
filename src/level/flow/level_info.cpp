/*
 * Moves the campaign on by one level and rejects a stored record whose counters are out of range.
 */
#include "level/flow/level_info.h"

#include "engine/storage/fields.h"

#include <algorithm>

namespace lochos {

void LevelInfo::NextLevel() {
    ++wholeLevel;
    ++level;
    // With maxLevel 4, level 4 becomes 5 and so turns into level 1 of the next ground type; in the
    // last type it stays 5.
    if (level > maxLevel && groundType != EnumNames(groundType).back().value) {
        groundType = static_cast<GroundType>(static_cast<int>(groundType) + 1);
        level = 1;
    }
}

void LevelInfo::AfterRead() const {
    Check(std::min(level, wholeLevel) >= 0 && std::min(maxLevel, maxWholeLevel) >= 1 &&
              std::max({level, wholeLevel, maxLevel, maxWholeLevel}) <= 100'000,
          "the level is impossible");
}

} // namespace lochos
