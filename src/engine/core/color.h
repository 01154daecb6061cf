/*
 * A plain colour value whose arithmetic works channel by channel, alpha included, and can run at
 * compile time. Results are not clamped, so sums and differences may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace lochos {

/// Red, green, blue and straight alpha, each from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 255/255, 128/255 and 0; bits above the lowest 24 are ignored.
        const auto channel = [rgb](unsigned shift) {
            return static_cast<float>((rgb >> shift) & 0xFFU) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color &) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades as well as darkens, since alpha is scaled too.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

namespace Colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
// Black underneath, so halfway from WHITE lies a half-transparent grey.
inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color GREY{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color YELLOW{1, 235.0F / 255, 4.0F / 255, 1};
} // namespace Colors

} // namespace lochos
