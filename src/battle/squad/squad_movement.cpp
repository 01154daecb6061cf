/*
 * Walks the anchor along the path, turns it, and tracks the squad's centre and speeds; the
 * soldiers themselves are not moved here. Each frame draws the path, finds the centre and then
 * moves, with pathStep marking the point being walked to.
 */
#include "battle/squad/squad.h"

#include "battle/unit/unit.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"

#include <utility>

namespace lochos {

namespace {

/// From a soldier's stats to the anchor's world units and degrees a second.
constexpr float SPEED_DIVISOR = 10;
constexpr float ROTATION_DIVISOR = 6;

} // namespace

// A path with only its start counts as walked already, which leaves just the final turn.
void Squad::SetPath(std::optional<std::vector<Vec2>> value) {
    pathStep = 1;
    path = std::move(value);
}

Vec2 Squad::EndMovePosition() const { return path && !path->empty() ? path->back() : Vec2{}; }

void Squad::SetEndMovePosition(Vec2 position) {
    if (path && !path->empty())
        path->back() = position;
}

float Squad::Rotation() const { return WrapAngle(_anchor->Rotation() + (flipRotation ? 180 : 0)); }

// The speeds are stored, so a change of stats shows only once this has run again. If the two
// rotation limits ever crossed, the maximum would win.
void Squad::CalcSpeed() {
    const UnitStats stats = GetUnitStats();
    currentSpeed = stats.speed / SPEED_DIVISOR;
    currentRotationSpeed = std::min(
        std::max(stats.rotationSpeed / ROTATION_DIVISOR, minRotationSpeed), maxRotationSpeed);
}

void Squad::SetUnitsStats(const DSUnitStats &stats) {
    const UnitStats old = unitStats;
    unitStats = UnitStats::RewriteStats(old, stats);
    maxSpeed = unitStats.speed / SPEED_DIVISOR;
    CalcSpeed();
    OnUnitStatsChanged.Raise(old, unitStats);

    // Summed after the event, so that any change its listeners make to a soldier's health is
    // counted.
    float health = 0;
    for (const UnitPosition *slot : unitPositions)
        health += slot->GetUnit()->Health();
    SetSquadHealth(health);
}

void Squad::DrawPath() {
    if (!lineRenderer)
        return;
    // With four points and pathStep at 2, two lie ahead, and the line has four positions: centre,
    // anchor and those two.
    const std::size_t ahead = path && pathStep < path->size() ? path->size() - pathStep : 0;
    lineRenderer->SetPositionCount(static_cast<int>(ahead) + 2);
    lineRenderer->SetPosition(0, centerSquad);
    lineRenderer->SetPosition(1, _anchor->Position());
    for (std::size_t i = 0; i < ahead; ++i)
        lineRenderer->SetPosition(static_cast<int>(i) + 2, (*path)[pathStep + i]);
}

void Squad::CalcCenterSquad() {
    Vec2 sumOfAll;
    Vec2 sumOfNear;
    int near = 0;
    // The dead have been moved out of the container.
    for (const Node *soldier : _unitsContainer->Children()) {
        const Vec2 position = soldier->Position();
        sumOfAll += position;
        // Measured from the previous centre, so stragglers do not drag it away. If nobody is near,
        // the average of all the men sets it afresh.
        if (DistanceSquared(position, centerSquad) <=
            distanceToCenterSquad * distanceToCenterSquad) {
            sumOfNear += position;
            ++near;
        }
    }
    if (near > 0)
        centerSquad = sumOfNear / static_cast<float>(near);
    else if (!unitPositions.empty())
        centerSquad = sumOfAll / static_cast<float>(UnitCount());
}

void Squad::Moving() {
    isMoving = false;
    const bool phalanx = formation == FormationStats::Formations::PHALANX;
    // A charge leaves the path and its step alone, so the walk resumes afterwards. A phalanx keeps
    // to its path even then.
    if (charging && !phalanx) {
        MoveTo(_anchor->Position() + Direction() * currentSpeed);
        return;
    }
    if (!path)
        return;

    if (pathStep < path->size()) {
        const Vec2 point = (*path)[pathStep];
        // A phalanx keeps its front, and steps sideways or backwards if it must.
        if (phalanx)
            LookWithoutFullRotation(_endLookRotation);
        else if (point != _anchor->Position())
            LookWithoutFullRotation(Bearing(_anchor->Position(), point));
        MoveTo(point);
        if (Distance(_anchor->Position(), point) <= positionAcuracy)
            ++pathStep;
    }
    // Tested again rather than as an else, so the final turn begins in the frame that reaches the
    // last point.
    if (pathStep >= path->size()) {
        LookWithoutFullRotation(_endLookRotation);
        if (std::abs(DeltaAngle(Rotation(), _endLookRotation)) <= rotationAcuracy)
            SetPath(std::nullopt);
    }
}

void Squad::MoveTo(Vec2 position) {
    _anchor->SetPosition(MoveTowards(_anchor->Position(), position, currentSpeed * Time::Delta()));
    isMoving = true;
}

void Squad::LookWithoutFullRotation(float lookRot) {
    const float heading = _anchor->Rotation();
    // The anchor never has to turn more than 90 degrees. From heading 0 to 170 it turns towards
    // 350, ten degrees away, and the flip makes the formation face the other way.
    const bool flip = std::abs(DeltaAngle(heading, lookRot)) > 90;
    _anchor->SetRotation(RotateTowards(heading, flip ? lookRot + 180 : lookRot,
                                       currentRotationSpeed * Time::Delta()));
    SetFlipRotation(flip);
}

} // namespace lochos
