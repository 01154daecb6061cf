#include "battle/orders/squad_controller.h"

#include "battle/squad/squad.h"
#include "engine/physics/physics.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"

#include <limits>

namespace lochos {

namespace {

constexpr float CELL = MapBlock::BLOCK_SCALE;

/// The facing lies within 45 degrees of an axis, and the order points against it along that axis.
bool IsBehind(Vec2 order, Vec2 facing) {
    constexpr float DIAGONAL = 0.70710677F;
    return (std::abs(facing.y) >= DIAGONAL && order.y * facing.y < 0) ||
           (std::abs(facing.x) >= DIAGONAL && order.x * facing.x < 0);
}

/// Pressed hard against an obstacle, a squad's anchor can stand in a blocked cell, from which no
/// way is searched and every order would be lost. Such a squad sets out from the nearest open cell.
Vec2i OpenCellNear(const WalkGrid &grid, Vec2 point) {
    constexpr int REACH = 2;
    const Vec2i cell = SquadController::CellOf(point);
    Vec2i nearest = cell;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int x = -REACH; x <= REACH && grid.IsBlocked(cell); ++x)
        for (int y = -REACH; y <= REACH; ++y) {
            const Vec2i next{cell.x + x, cell.y + y};
            const float distance = Distance(point, (ToVec2(next) + Vec2{0.5F, 0.5F}) * CELL);
            if (grid.Contains(next) && !grid.IsBlocked(next) && distance < nearestDistance) {
                nearest = next;
                nearestDistance = distance;
            }
        }
    return nearest;
}

} // namespace

Vec2i SquadController::CellOf(Vec2 point) {
    return {RoundToInt((point.x - CELL / 2) / CELL), RoundToInt((point.y - CELL / 2) / CELL)};
}

void SquadController::MoveToPoint(Vec2 worldPositionToMove, bool optimazePathByPhysicsCast) {
    labirinth.StopFinding();

    const Ground *ground = Ground::Instance();
    const Vec2i endFindPath = CellOf(worldPositionToMove);
    if (!ground || !ground->CanWalk(endFindPath.y, endFindPath.x))
        return;

    movePos = worldPositionToMove;
    const Vec2 squadStartPos = GetStartPosition(movePos, ground->UnwalkablePathLayers());
    SetStartPosition(squadStartPos);

    if (!Physics::Linecast(squadStartPos, movePos, ground->UnwalkablePathLayers())) {
        SetPath({squadStartPos, movePos}, optimazePathByPhysicsCast);
        return;
    }
    // The player's squad outlives its level, but a path does not: the handler goes with the ground.
    labirinth.OnWorkDone.Add(ground,
                             [this, optimazePathByPhysicsCast](const Labirinth::Path &path) {
                                 TakeGridPath(path, optimazePathByPhysicsCast);
                             });
    labirinth.FindPathLee(ground->Grid(), OpenCellNear(*ground->Grid(), squadStartPos), endFindPath,
                          GameManager::Instance());
}

void SquadController::TakeGridPath(Labirinth::Path path, bool optimaze) {
    if (path.empty())
        return;
    Labirinth::MoveFromWall(*Ground::Instance()->Grid(), path);
    Labirinth::ScalePath(path, CELL, true);
    SetPath(std::move(path), optimaze);
}

void SquadController::SetPath(Labirinth::Path path, bool optimaze) {
    squad.SetPath(optimaze ? OptimazePath(path) : std::move(path));
    squad.SetEndMovePosition(movePos);
}

Labirinth::Path SquadController::OptimazePath(const Labirinth::Path &oldPath) const {
    const LayerMask obstacles = Ground::Instance()->UnwalkablePathLayers();
    const int halfFront = squad.squadLength / 2;

    Labirinth::Path result{oldPath.front()};
    // The start is never a corner: a squad beside a wall would walk back to the middle of its cell
    // at every renewed order, and get no further.
    for (std::size_t i = 1; i + 1 < oldPath.size(); ++i)
        if (oldPath[i - 1] != oldPath.front() &&
            Physics::CircleCast(result.back(), oldPath[i], static_cast<float>(halfFront),
                                obstacles))
            result.push_back(oldPath[i - 1]);
    result.push_back(oldPath.back());
    return result;
}

void SquadController::RotateAfterMoving(float rotation) { squad.SetEndLookRotation(rotation); }

void SquadController::SetStartPosition(Vec2 newPos) {
    squad.PositionsTransform().SetPosition(newPos);
}

Vec2 SquadController::GetStartPosition(Vec2 target, LayerMask obstacles) const {
    constexpr float PROBE_RADIUS = 0.1F;
    const Vec2 anchor = squad.PositionsTransform().Position();
    const bool fromCenter = IsBehind(target - anchor, squad.Direction()) &&
                            !Physics::OverlapCircle(squad.CenterSquad(), PROBE_RADIUS, obstacles);
    return fromCenter ? squad.CenterSquad() : anchor;
}

} // namespace lochos
