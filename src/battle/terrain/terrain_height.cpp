/*
 * Scales a walker by his place on the slope of a hill. While he is in the trigger, one line from
 * the centre to him finds the inner contour, and another from beyond the outer contour back to the
 * centre finds the outer one. His place between the two becomes the coefficient for CalculateSize.
 * The centre is read once, in OnStart, so the hill must not move afterwards.
 */
#include "battle/terrain/terrain_height.h"

#include "battle/squad/unit_position.h"
#include "battle/unit/unit.h"
#include "engine/physics/physics.h"

namespace lochos {

void TerrainWalker::SetScale(float value) {
    scale = value;
    GetNode().SetLocalScale({value, value});
    if (const Unit *unit = GetNode().Get<Unit>(); unit && unit->TargetMovePositionObject)
        unit->TargetMovePositionObject->Scale = value;
}

Vec2 TerrainWalker::Position() const { return GetNode().Position(); }

void TerrainHeight::OnStart() { centerPos = center->Position(); }

void TerrainHeight::CalculateSize(ITerrainWalker &walker, float distanceKoeficient) const {
    walker.SetScale(
        1 + Lerp(innerAddWalkerSizeInPercent, outterAddWalkerSizeInPercent, distanceKoeficient));
}

void TerrainHeight::OnTriggerStay(Collider &other) {
    auto *walker = other.GetNode().Get<ITerrainWalker>();
    if (!walker)
        return;
    const Vec2 position = walker->Position();
    const auto top = Physics::Linecast(centerPos, position, Layers::TERRAIN_HEIGHT);
    if (!top)
        return;
    const Vec2 outside = centerPos + (position - centerPos).Normalized() * distance;
    const auto foot = Physics::Linecast(outside, centerPos, Layers::TERRAIN_HEIGHT);
    if (!foot)
        return;
    // The ratio is of squared distances, so a walker halfway down gets 0.25, not 0.5. Contours
    // that meet in one point would divide by zero.
    if (const float slope = DistanceSquared(top->point, foot->point); slope > 0)
        CalculateSize(*walker, DistanceSquared(top->point, position) / slope);
}

} // namespace lochos
