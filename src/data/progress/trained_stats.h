#pragma once

#include "engine/core/math.h"

namespace lochos {

/// The six stats that the player trains with experience: the base stats of the player's soldiers.
struct DSUnitStats {
    class Stat {
    public:
        Stat(float min, float max, float value)
            : _minValue(min), _maxValue(max), _value(Clamp(value, min, max)) {}

        float MinValue() const { return _minValue; }
        float MaxValue() const { return _maxValue; }
        float Value() const { return _value; }
        /// Held to the range.
        void SetValue(float value) { _value = Clamp(value, _minValue, _maxValue); }
        /// The share of the next step that is already paid, held to 0..1.
        float Progress() const { return _progress; }
        void SetProgress(float progress) { _progress = Clamp01(progress); }

        static void Fields(auto &self, auto &field) {
            field("minValue", self._minValue);
            field("maxValue", self._maxValue);
            field("value", self._value);
            field("progress", self._progress);
        }

    private:
        float _minValue;
        float _maxValue;
        float _value;
        float _progress = 0;
    };

    Stat health{100, 200, 100};
    Stat attack{0.4F, 0.7F, 0.4F};
    Stat defence{0.4F, 0.7F, 0.4F};
    Stat speed{35, 50, 35};
    Stat aceleration{35, 60, 35};
    Stat rotationSpeed{360, 460, 360};

    void Reset() { *this = {}; }
    /// The larger of each value. Ranges and progress stay as they are here.
    void Merge(const DSUnitStats &other);
    /// Puts the ranges above back, whatever a save held, and holds the values to them.
    void RepairMaxMinRanges();

    static void Fields(auto &self, auto &field) {
        field("health", self.health);
        field("attack", self.attack);
        field("defence", self.defence);
        field("speed", self.speed);
        field("aceleration", self.aceleration);
        field("rotationSpeed", self.rotationSpeed);
    }
};

} // namespace lochos
