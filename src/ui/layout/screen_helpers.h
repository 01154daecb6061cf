#pragma once

#include "engine/scene/node.h"

// Components that size their own node by the screen. A "percent" is a fraction, 0.01 for one in a
// hundred, unless it is a whole number.

namespace lochos {

class Camera;

/// Prefers a part of the main camera's width and height.
class LayoutElementPrefSizeByMainCameraHeightPercent final : public Component {
public:
    float prefWidthPercent = 0;
    float prefHeightPercent = 0;

    void Refresh();
    void OnAwake() override { Refresh(); }
};

/// Spaces and pads a row or column by parts of the main camera's height.
class LinearLayoutPercentSpacingByMainCamHeight final : public Component {
public:
    struct Percents {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    float spacingPercentByMainCamHeight = 0.01F;
    Percents paddindPercentByMainCamHeight;

    void SetSpacing();
    void OnStart() override;
};

/// Sizes a label's font as a part of the main camera's height, up to a size in millimetres.
class FontSizeByMainCameraHeightPercent final : public Component {
public:
    static constexpr float inchToMM = 25.4F;

    float persent = 0;
    /// 0 or less for no limit.
    float maxPhysicSizeMM = 10;

    void Refresh();
    void OnAwake() override { Refresh(); }
};

/// Scales its node by as much as a reference resolution can grow within the screen.
class ScaleByScreenSize final : public Component {
public:
    Vec2 defaultRes{1280, 720};

    void OnStart() override;
};

/// Holds the camera on its node to one aspect, with bands at the sides or above and below.
class PreferedCameraAspect final : public Component {
public:
    /// Width over height.
    float preferedAspect = 2;
    Ref<Camera> _camera;
    Rect _defaultRect{{0, 0}, {1, 1}};

    void OnEnable() override { SetViewport(); }
    void OnFrame() override { SetViewport(); }

private:
    void SetViewport();
};

/// Has the canvas on its node drawn by the main camera.
class SetCanvasRenderMainCamera final : public Component {
public:
    void OnAwake() override;
};

/// Starts the canvas group on its node hidden, while the node's components run.
class HideCanvasOnAvake final : public Component {
public:
    void OnAwake() override;
};

} // namespace lochos
