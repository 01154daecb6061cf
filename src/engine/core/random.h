#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <iterator>

namespace lochos {

/// A seedable random source that gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The source that the game shares, seeded by the App. Main thread only.
    static Random &Shared();

    /// 64 random bits; also the seed for a source of one's own.
    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    Vec2 InsideUnitCircle();

    /// One entry of a list that is not empty.
    template <class List> decltype(auto) Pick(List &list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

private:
    std::uint64_t _state;
};

} // namespace lochos
