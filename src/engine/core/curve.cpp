/*
 * Keeps keys sorted by time and interpolates between the two around a given time.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

#include <algorithm>

namespace lochos {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys of equal time keep their given order and form a step.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Strictly later than `time`, so the two keys below never share a time.
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (after == _keys.begin())
        return after->value;
    const Key &before = *(after - 1);
    if (after == _keys.end())
        return before.value;
    return Lerp(before.value, after->value, InverseLerp(before.time, after->time, time));
}

} // namespace lochos
