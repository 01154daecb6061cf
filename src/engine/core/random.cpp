/*
 * Draws numbers from a single 64-bit counter that Next advances, so the same seed and the same
 * order of calls give the same values.
 */
#include "engine/core/random.h"

namespace lochos {

Random &Random::Shared() {
    static Random shared;
    return shared;
}

std::uint64_t Random::Next() {
    // A counter, scrambled by multiplying and folding.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

float Random::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number lets 1 itself come
    // out.
    constexpr float LARGEST = (1U << 24U) - 1;
    return static_cast<float>(Next() >> 40U) / LARGEST;
}

int Random::Range(int low, int high) {
    if (high <= low)
        return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vec2 Random::InsideUnitCircle() {
    // The root spreads the points evenly over the area: half the radius covers only a quarter of
    // it.
    const float radius = std::sqrt(Value());
    return DirectionOf(Value() * 360) * radius;
}

} // namespace lochos
