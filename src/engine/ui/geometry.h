#pragma once

#include "engine/core/math.h"

namespace lochos {

enum class Axis { Horizontal, Vertical };

/// One of the nine marked places of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place in fractions of the rectangle, from (0, 0) at its lower left to (1, 1).
constexpr Vec2 FractionOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

constexpr float &Along(Vec2 &vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
constexpr float Along(const Vec2 &vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Room kept free inside the four edges of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float room) { return {room, room, room, room}; }
    static constexpr Padding Sides(float x, float y = 0) { return {x, x, y, y}; }

    constexpr bool operator==(const Padding &) const = default;
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Inside(const Rect &rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
};

} // namespace lochos
