/*
 * Translates between the level and the screen for tests, and clears the field of other squads.
 */
#include "support/level_driver.h"

#include "battle/squad/squad.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "level/ground/exit.h"
#include "level/ground/minimap_camera.h"

namespace lochos::test {

Vec2 ExitPoint() {
    // Throws if the level has no exit.
    const Node &exit = Scene::Get().FindComponents<Exit>().at(0)->GetNode();
    return exit.ToWorld(exit.Require<BoxCollider>().Box().Center());
}

Vec2 MinimapPointOf(Vec2 worldPoint) {
    const Rect view = MinimapCamera::Instance()->WorldRect();
    const Node &picture = UiDriver::Find("Minimap");
    const Rect box = picture.Require<UiRect>().LocalRect();
    // The offset becomes a share of the view's width and is scaled to the picture. With a view 100
    // wide and a picture of 200 by 200, an offset of (25, 10) lands at (50, 20) from its corner.
    return LocalToScreen(picture, box.min + (worldPoint - view.min) / view.Size().x * box.Size());
}

void ClearEnemies() {
    for (const Squad *squad : Scene::Get().FindComponents<Squad>())
        if (!squad->IsPlayerSquad())
            squad->GetNode().DestroyImmediate();
}

} // namespace lochos::test
