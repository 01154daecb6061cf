#include "battle/orders/player_squad_path_finder_controller.h"

#include "engine/ui/canvas.h"
#include "level/ground/ground.h"

namespace lochos {

Vec2 PlayerSquadPathFinderController::TextureToWorldPosition(Vec2 screenPoint) const {
    const Rect picture = GetRect().LocalRect();
    const Vec2 maze = Ground::Instance()->WorldSize();
    const float scale = maze.y < maze.x ? picture.Size().x / maze.x : picture.Size().y / maze.y;
    return maze / 2 + (ScreenToLocal(GetNode(), screenPoint) - picture.Center()) / scale;
}

void PlayerSquadPathFinderController::GiveOrder(Vec2 releasePoint) {
    if (!InPhalanx())
        movePosition = releasePoint;
    Send(movePosition, BearingTo(movePosition));
}

} // namespace lochos
