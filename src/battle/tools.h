#pragma once

#include "battle/stats/unit_stats.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lochos::Tools {

/// Sine and cosine from tables. An angle counts as the step at or below it, of 5 degrees at first.
namespace Math {

float Sin(float degree);
float Cos(float degree);
int IndexByDegree(float degree);

/// The number of entries and the step between them. Setting either rebuilds the tables.
int DegreeCount();
void SetDegreeCount(int count);
int Degree();
void SetDegree(int step);
void InitSinCos();

/// The points of a closed circle of radius 1, clockwise and `step` degrees apart.
std::vector<Vec2> UnitCircle(float step);

} // namespace Math

namespace Others {

UnitStats::EquipmentWeight GetWeightByMass(float equipmentMass);

/// Counts game time down in steps. `show`, if given, gets the time left in the number pattern
/// `format` before each step, and an empty text at the end. A step of 0 or less makes the whole
/// time one step.
Routine Cooldown(float duration, std::function<void()> onStart, std::function<void()> onEnd,
                 std::function<void(const std::string &)> show, std::string format, float step);

/// The first direct child whose name contains the text, or null.
Node *FindChildWithNameContains(const Node &parent, std::string_view containsStr);

/// The first `T` of the node and of each node below it, active or not, parents first.
template <class T> std::vector<T *> GetAllComponentsWithAllChildrens(const Node &parent) {
    std::vector<T *> found;
    if (T *own = parent.Get<T>())
        found.push_back(own);
    for (const Node *child : parent.Children())
        for (T *component : GetAllComponentsWithAllChildrens<T>(*child))
            found.push_back(component);
    return found;
}

} // namespace Others

} // namespace lochos::Tools
