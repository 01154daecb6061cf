#pragma once

#include "engine/scene/component.h"

namespace lochos {

class Camera;
class Squad;

/// Makes the camera on its node follow the player's squad, and keeps its view inside the maze. The
/// camera heads for the squad from its height above the ground, which is its node's depth, and so
/// slows down as it comes over it.
class CameraController final : public Component {
public:
    float aceleration = 1;
    /// This near the squad's centre, the camera rests.
    float acurasy = 1;
    float maxSpeed = 0;

    /// Zooms: the view's half height becomes so much greater than it was at first.
    void OnScrolbarValueChanged(float newValue);

    void OnAwake() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<Squad> squadForFollow;
    Ref<Camera> thisCam;
    float defaultCameraSize = 0;
    float currentSpeed = 0;
};

} // namespace lochos
