/*
 * Provides sine and cosine from tables, weight classes, a countdown and a search among child
 * nodes. The tables are shared by all callers: the setters change the number of entries and the
 * step together and then rebuild, while Sin and Cos build them at the first look-up. Cooldown is a
 * routine that reports through its callbacks.
 */
#include "battle/tools.h"

#include "engine/core/app_static.h"
#include "engine/core/number_pattern.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lochos::Tools {
namespace {

constexpr int FULL_TURN = 360;

struct SinCosTables {
    int degreeCount = 72;
    int degree = 5;
    std::vector<float> sin;
    std::vector<float> cos;
};

AppStatic<SinCosTables> tables;

// Whole division, so the entries may not fill the turn: 7 entries are 51 degrees apart and cover
// only 357.
int PartsOfTurn(int divisor) {
    if (divisor < 1 || divisor > FULL_TURN)
        throw std::invalid_argument("A table of angles has from 1 to 360 entries");
    return FULL_TURN / divisor;
}

float LookUp(const std::vector<float> &table, float degree) {
    if (table.empty())
        Math::InitSinCos();
    return table[static_cast<std::size_t>(Math::IndexByDegree(degree))];
}

} // namespace

float Math::Sin(float degree) { return LookUp(tables->sin, degree); }
float Math::Cos(float degree) { return LookUp(tables->cos, degree); }

int Math::IndexByDegree(float degree) {
    const auto index = static_cast<int>(WrapAngle(degree) / static_cast<float>(tables->degree));
    // With 7 entries of 51 degrees, an angle of 358 would give index 7, one past the end, so it
    // takes the last entry, 6.
    return std::min(index, tables->degreeCount - 1);
}

int Math::DegreeCount() { return tables->degreeCount; }
int Math::Degree() { return tables->degree; }

void Math::SetDegreeCount(int count) {
    // A count out of range throws here, before either value has changed, so the old tables stay
    // usable.
    tables->degree = PartsOfTurn(count);
    tables->degreeCount = count;
    InitSinCos();
}

void Math::SetDegree(int step) {
    tables->degreeCount = PartsOfTurn(step);
    tables->degree = step;
    InitSinCos();
}

void Math::InitSinCos() {
    tables->sin.clear();
    tables->cos.clear();
    for (int i = 0; i < tables->degreeCount; ++i) {
        const float angle = static_cast<float>(i) * DEG_TO_RAD * static_cast<float>(tables->degree);
        tables->sin.push_back(std::sin(angle));
        tables->cos.push_back(std::cos(angle));
    }
}

// A step of 90 gives the angles 270, 180, 90, 0 and 270 again: the extra point closes the circle.
// The step must be above 0.
std::vector<Vec2> Math::UnitCircle(float step) {
    std::vector<Vec2> points;
    for (int i = 1; i <= static_cast<int>(360 / step) + 1; ++i)
        points.push_back(DirectionOf(WrapAngle(-step * static_cast<float>(i))));
    return points;
}

UnitStats::EquipmentWeight Others::GetWeightByMass(float equipmentMass) {
    using enum UnitStats::EquipmentWeight;
    // The enumerators' values serve as upper limits of mass, so they must rise in this order. A
    // mass equal to a limit still belongs to the lighter class.
    for (const auto weight : {VERY_LIGHT, LIGHT, MEDIUM, HEAVY})
        if (equipmentMass <= static_cast<float>(weight))
            return weight;
    return VERY_HEAVY;
}

// The callbacks and the format are taken by value, since the routine outlives the call that starts
// it. A duration of 0 or less goes straight from `onStart` to the empty text and `onEnd`.
Routine Others::Cooldown(float duration, std::function<void()> onStart, std::function<void()> onEnd,
                         std::function<void(const std::string &)> show, std::string format,
                         float step) {
    if (onStart)
        onStart();
    // Each step is due by the clock, or the part of a frame that it overruns would add up.
    const double end = Time::Now() + duration;
    float left = duration;
    // Without a step it would never end.
    if (step <= 0)
        step = duration;
    // One second in steps of 0.4 shows 1, 0.6 and 0.2. The last wait is then only 0.2, because a
    // negative `left` counts as 0 there.
    while (left > 0) {
        if (show)
            show(FormatNumber(left, format));
        left -= step;
        co_await WaitSeconds(static_cast<float>(end - Time::Now()) - std::max(left, 0.0F));
    }
    if (show)
        show({});
    if (onEnd)
        onEnd();
}

Node *Others::FindChildWithNameContains(const Node &parent, std::string_view containsStr) {
    for (Node *child : parent.Children())
        if (child->Name().find(containsStr) != std::string::npos)
            return child;
    return nullptr;
}

} // namespace lochos::Tools
