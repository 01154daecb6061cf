#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Angles are in degrees and grow counter-clockwise. A thing faces its local +y, so a heading of 0
// faces world +y and a heading of 90 faces world -x.

namespace lochos {

inline constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180;
inline constexpr float RAD_TO_DEG = 180 / std::numbers::pi_v<float>;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
/// Unlike std::clamp, allows `low` above `high`: the lower bound is tested first.
template <class T> constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
/// From `a` to `b`, with `t` held to 0..1.
template <class T> constexpr T Lerp(const T &a, const T &b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Where `value` lies between `a` and `b`, held to 0..1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
constexpr float MoveTowards(float from, float to, float maxStep) {
    return to > from ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}
/// To the nearest integer; halves go to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

/// The same angle in [0, 360).
inline float WrapAngle(float degrees) {
    if (degrees >= 0 && degrees < 360)
        return degrees;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}
/// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}
/// Turns the short way by at most `maxStep`. The result lies in [0, 360).
inline float RotateTowards(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return WrapAngle(std::abs(turn) <= maxStep ? to : from + std::copysign(maxStep, turn));
}
inline float LerpAngle(float from, float to, float t) {
    return WrapAngle(from + DeltaAngle(from, to) * Clamp01(t));
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2 &) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    /// Component by component.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 &operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2 &operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2 &operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2 &operator/=(float divisor) { return *this = *this / divisor; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5F ? *this / length : Vec2{};
    }
    Vec2 Rotated(float degrees) const {
        const float cos = std::cos(degrees * DEG_TO_RAD);
        const float sin = std::sin(degrees * DEG_TO_RAD);
        return {x * cos - y * sin, x * sin + y * cos};
    }
};

constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr float DistanceSquared(Vec2 a, Vec2 b) { return (b - a).LengthSquared(); }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The heading in [0, 360) that faces along `direction`; 0 for the zero vector.
inline float HeadingOf(Vec2 direction) {
    return direction == Vec2{} ? 0 : WrapAngle(std::atan2(-direction.x, direction.y) * RAD_TO_DEG);
}
/// The heading that makes a thing at `from` face `to`.
inline float Bearing(Vec2 from, Vec2 to) { return HeadingOf(to - from); }
/// The unit vector that a heading faces.
inline Vec2 DirectionOf(float heading) {
    return {-std::sin(heading * DEG_TO_RAD), std::cos(heading * DEG_TO_RAD)};
}

struct Vec2i {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vec2i &) const = default;
    constexpr Vec2i operator+(Vec2i other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2i operator-(Vec2i other) const { return {x - other.x, y - other.y}; }
};

constexpr Vec2 ToVec2(Vec2i cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2, center + size / 2};
    }
    constexpr bool operator==(const Rect &) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool Overlaps(const Rect &other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
};

/// A map of the plane: where the two axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 up = degrees == 0 ? Vec2{0, 1} : DirectionOf(degrees);
        return {Vec2{up.y, -up.x} * scale.x, up * scale.y, position};
    }
    constexpr bool operator==(const Affine &) const = default;
    constexpr Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect &rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Center()),
                            {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine &inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    /// A map that flattens the plane has no inverse; everything then goes to zero.
    constexpr Affine Inverse() const {
        const float determinant = Cross(xAxis, yAxis);
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant,
                       Vec2{}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

} // namespace lochos
