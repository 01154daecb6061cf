/*
 * Moves a camera towards the player's squad at the end of each frame, then limits the result so
 * that the view stays on the ground. Zooming changes the view's size and jumps straight to the
 * squad, leaving the limits to the next late frame.
 */
#include "battle/orders/camera_controller.h"

#include "battle/squad/squad.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "level/ground/ground.h"

namespace lochos {

void CameraController::OnAwake() {
    thisCam = &GetNode().Require<Camera>();
    defaultCameraSize = thisCam->OrthographicSize();
}

void CameraController::OnStart() { squadForFollow = Squad::playerSquadInstance; }

void CameraController::OnLateFrame() {
    if (!squadForFollow)
        return;
    Vec2 position = GetNode().Position();
    const Vec2 away = squadForFollow->CenterSquad() - position;

    if (away.LengthSquared() <= acurasy * acurasy) {
        currentSpeed = 0;
    } else {
        currentSpeed =
            currentSpeed < maxSpeed ? currentSpeed + aceleration * Time::Delta() : maxSpeed;
        // The step is a share of `away`: 3 across, depth 4 and 0.5 to travel give 0.5 / 5, a
        // tenth, so the camera moves 0.3.
        const float distance = std::hypot(away.Length(), GetNode().Depth());
        position += away * Clamp01(currentSpeed * Time::Delta() / distance);
    }

    if (const Ground *ground = Ground::Instance()) {
        const Vec2 half = thisCam->WorldRect().Size() / 2;
        const Vec2 far = ground->WorldSize() - half;
        position = {Clamp(position.x, half.x, far.x), Clamp(position.y, half.y, far.y)};
    }
    GetNode().SetPosition(position);
}

void CameraController::OnScrolbarValueChanged(float newValue) {
    // Adding to the first size keeps slider values from piling up: from 5, values 2 and then 3
    // give 7 and then 8.
    thisCam->SetOrthographicSize(defaultCameraSize + newValue);
    if (squadForFollow)
        GetNode().SetPosition(squadForFollow->CenterSquad());
}

} // namespace lochos
