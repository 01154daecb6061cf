/*
 * Draws the order being held and sends it to the squad on release. In a phalanx the press sets the
 * place and a drag sets the heading; otherwise the squad goes to the release point, and units
 * inside a circle there are marked. An order that finds units shrinks the circle, and a routine
 * grows it back over time. The radius, the debt in `owed` and the `routineAlive` flag are shared
 * by all such routines.
 */
#include "battle/orders/player_squad_controller.h"

#include "battle/layers.h"
#include "battle/orders/squad_controller.h"
#include "battle/squad/squad.h"
#include "battle/tools.h"
#include "battle/unit/unit.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

#include <array>
#include <utility>

namespace lochos {

namespace {

LayerMask MarkableBy(UnitFraction side) {
    switch (side) {
    case UnitFraction::ALLY:
        return {Layers::ENEMY, Layers::NEUTRAL, Layers::FALLEN_ENEMY, Layers::FALLEN_NEUTRAL};
    case UnitFraction::ENEMY:
        return {Layers::ALLY, Layers::FALLEN_ALLY};
    default:
        return {};
    }
}

} // namespace

void PlayerSquadController::OnStart() {
    OrderSurface::OnStart();
    lineRenderer = &GetNode().Require<LineRenderer>();
    if (squad)
        rHitLayer = MarkableBy(squad->fraction);
    circlreSegments = Tools::Math::UnitCircle(circlreAngle);
}

void PlayerSquadController::OnFrame() {
    if (!squad || !IsHeld()) {
        lineRenderer->SetPositionCount(0);
        return;
    }
    const Vec2 lookPosition = HeldPoint();
    if (InPhalanx()) {
        lineRenderer->SetPositions(std::array{movePosition, lookPosition});
        return;
    }
    lineRenderer->SetPositionCount(static_cast<int>(circlreSegments.size()));
    // Scaling by the current radius makes the drawn circle match the area that a release would
    // search, even while it regrows.
    for (int i = 0; const Vec2 spoke : circlreSegments)
        lineRenderer->SetPosition(i++, lookPosition + spoke * cicleCastRadius);
}

// The circle's regrowth ends with the switch-off, so the circle is whole again at once.
void PlayerSquadController::OnDisable() {
    StopAllRoutines();
    cicleCastRadius += std::exchange(owed, 0.0F);
    // A stopped routine never reaches the line that clears this flag, and a later one would wait
    // on it forever.
    routineAlive = false;
}

Vec2 PlayerSquadController::ToWorld(Vec2 screenPoint) const {
    return Camera::Main()->ScreenToWorldPoint(screenPoint);
}

void PlayerSquadController::GiveOrder(Vec2 releasePoint) {
    float lookRotation = BearingTo(movePosition);
    if (InPhalanx()) {
        // A drag shorter than this keeps the heading from the squad to the pressed point, so a
        // plain tap needs no direction.
        if (Distance(movePosition, releasePoint) >= lookVectorDistanse)
            lookRotation = Bearing(movePosition, releasePoint);
    } else {
        movePosition = releasePoint;
        // The search reads `movePosition`, so that is set first, and it uses the radius from
        // before this order's shrinking.
        SelectEnemyes();
        if (!_found.empty())
            StartRoutine(CircleCastConstrict());
    }
    Send(movePosition, lookRotation);
}

void PlayerSquadController::SelectEnemyes() {
    DeselectEnemyes();
    _found.clear();
    Physics::OverlapCircleAll(movePosition, cicleCastRadius,
                              {rHitLayer, QueryFilter::Triggers::Ignore}, rHits);
    for (const Collider *hit : rHits) {
        Unit *unit = hit->GetNode().Get<Unit>();
        if (!unit || std::ssize(_found) >= maxHitsCount)
            continue;
        _found.emplace_back(unit);
        // A dead unit is not marked, yet it takes one of the `maxHitsCount` places and counts as a
        // find that shrinks the circle.
        if (unit->IsAlive())
            unit->SetSelected(true);
    }
}

void PlayerSquadController::DeselectEnemyes() {
    for (Unit *unit : _found)
        if (unit)
            unit->SetSelected(false);
}

void PlayerSquadController::SetStartPosition() {
    SquadController &controller = *squad->Controller();
    controller.SetStartPosition(controller.GetStartPosition(movePosition, Layers::MAP));
}

Routine PlayerSquadController::CircleCastConstrict() {
    if (cicleCastRadius <= circleMinRadius)
        co_return;
    float missing =
        std::max(cicleCastRadius * circleConstrincInPercent, circleConstrincGuaranteeUnits);
    // The cut comes before any waiting, so quick orders add up: at 20 percent with a guarantee of
    // 1, a radius of 10 falls to 8 and then 6.4, with 3.6 owed.
    cicleCastRadius -= missing;
    owed += missing;

    // Regrowth runs one routine at a time; the others wait here, each holding its own `missing`.
    while (routineAlive)
        co_await WaitSeconds(circleExpandDeltaTime);
    routineAlive = true;
    const int ticks = static_cast<int>(circleExpandDurationInSec / circleExpandDeltaTime);
    // A cut of 2 regrown over 1 second in ticks of 0.25 gives 4 steps of 0.5.
    const float step = missing / static_cast<float>(std::max(ticks, 1));
    for (int i = 0; i < ticks; ++i) {
        cicleCastRadius += step;
        missing -= step;
        owed -= step;
        co_await WaitSeconds(circleExpandDeltaTime);
    }
    routineAlive = false;
    // This returns what rounding left over, or the whole cut when the duration is shorter than one
    // tick and the loop never ran.
    cicleCastRadius += missing;
    owed -= missing;
}

} // namespace lochos
