#pragma once

#include "level/ground/ground_type.h"

namespace lochos {

/// How far the campaign has come.
struct LevelInfo {
    static constexpr int MAX_LEVEL = 4;

    GroundType groundType = GroundType::GRASSLAND;
    /// Within the ground type: 0 before the first level. In the last type it counts on for ever.
    int level = 0;
    int maxLevel = MAX_LEVEL;
    /// Levels started in all.
    int wholeLevel = 0;
    int maxWholeLevel = static_cast<int>(EnumNames(GroundType{}).size()) * MAX_LEVEL;

    bool operator==(const LevelInfo &) const = default;

    /// The difficulty: 0 before the first level, 1 at the last of the campaign, and more after it.
    float WholeLevelT() const {
        return static_cast<float>(wholeLevel) / static_cast<float>(maxWholeLevel);
    }

    void NextLevel();
    void Reset() { *this = {}; }
    void SetValues(const LevelInfo &other) { *this = other; }
    /// The other record wins.
    void Merge(const LevelInfo &other) { SetValues(other); }

    static void Fields(auto &self, auto &field) {
        field("groundType", self.groundType);
        field("level", self.level);
        field("maxLevel", self.maxLevel);
        field("wholeLevel", self.wholeLevel);
        field("maxWholeLevel", self.maxWholeLevel);
    }
    void AfterRead() const;
};

} // namespace lochos
