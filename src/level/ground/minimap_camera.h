#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <memory>

namespace lochos {

class Camera;
class RenderTarget;

/// Aims the camera on its node at the whole maze once the blocks are in place. It draws the land
/// into one picture once, and from then on what moves into another, which is shown over the first.
class MinimapCamera final : public Component {
public:
    std::shared_ptr<RenderTarget> map;
    LayerMask mapLayer;
    std::shared_ptr<RenderTarget> minimap;
    LayerMask minimapLayer;

    static Camera *Instance() { return _instance; }

    void OnAwake() override;
    void OnStart() override;

private:
    void OnGroundGenerated() { StartRoutine(Render()); }
    Routine Render();

    static inline Ref<Camera> _instance;
};

/// Scales its node so that a picture of one world unit has the same size on the minimap however
/// large the maze is.
class MinimapMark final : public Component {
public:
    /// `share` is that size as a share of the minimap's height.
    explicit MinimapMark(float share) : _share(share) {}

    void OnLateFrame() override;

private:
    float _share;
};

} // namespace lochos
