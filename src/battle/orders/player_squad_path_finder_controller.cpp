#include "battle/orders/player_squad_path_finder_controller.h"

#include "battle/orders/squad_controller.h"
#include "engine/ui/canvas.h"
#include "level/ground/ground.h"
#include "level/ground/map_block.h"

#include <limits>

namespace lochos {
namespace {

/// Cells around a press on a wall in which an open one is looked for.
constexpr int NEAR_MISS = 3;

/// The minimap is small, and a press meant for a road often lands on the wood beside it: it goes
/// to the nearest open cell instead, or stays where it is if there is none near.
Vec2 NearestOpen(Vec2 point) {
    const Ground *ground = Ground::Instance();
    const Vec2i pressed = SquadController::CellOf(point);
    if (!ground || ground->CanWalk(pressed.y, pressed.x))
        return point;
    constexpr float CELL = MapBlock::BLOCK_SCALE;
    Vec2 nearest = point;
    float best = std::numeric_limits<float>::max();
    for (int dy = -NEAR_MISS; dy <= NEAR_MISS; ++dy)
        for (int dx = -NEAR_MISS; dx <= NEAR_MISS; ++dx) {
            const Vec2i cell{pressed.x + dx, pressed.y + dy};
            const Vec2 centre = ToVec2(cell) * CELL + Vec2{CELL / 2, CELL / 2};
            if (ground->CanWalk(cell.y, cell.x) && Distance(centre, point) < best) {
                best = Distance(centre, point);
                nearest = centre;
            }
        }
    return nearest;
}

} // namespace

Vec2 PlayerSquadPathFinderController::TextureToWorldPosition(Vec2 screenPoint) const {
    const Rect picture = GetRect().LocalRect();
    const Vec2 maze = Ground::Instance()->WorldSize();
    const float scale = maze.y < maze.x ? picture.Size().x / maze.x : picture.Size().y / maze.y;
    return maze / 2 + (ScreenToLocal(GetNode(), screenPoint) - picture.Center()) / scale;
}

void PlayerSquadPathFinderController::GiveOrder(Vec2 releasePoint) {
    if (!InPhalanx())
        movePosition = releasePoint;
    movePosition = NearestOpen(movePosition);
    Send(movePosition, BearingTo(movePosition));
}

} // namespace lochos
