#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <memory>
#include <string_view>

namespace lochos {

/// An orthographic view of the world, centred on its node and never turned. While enabled it draws
/// every frame, to the screen or into a render target.
class Camera final : public Component, private NodeWatcher {
public:
    static constexpr std::string_view MAIN_TAG = "MainCamera";

    /// The camera on the active node tagged MAIN_TAG, enabled or not; null when there is none.
    static Camera *Main();

    /// Its own node has moved, or it has zoomed.
    Event<> OnViewChanged;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float value);

    /// The node layers that it draws; all by default.
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask value) { _cullingMask = value; }

    /// Of two cameras on one surface, the one of greater depth draws over the other. Cameras with a
    /// target all draw before those of the screen.
    int Depth() const { return _depth; }
    void SetDepth(int value) { _depth = value; }

    /// The part of its surface that it fills: 0..1 from the lower left.
    const Rect &Viewport() const { return _viewport; }
    void SetViewport(const Rect &value) { _viewport = value; }

    /// Laid under what it draws. A clear one lets earlier cameras show, or leaves a target clear.
    Color Background() const { return _background; }
    void SetBackground(Color value) { _background = value; }

    /// Where it draws; null for the screen.
    const std::shared_ptr<RenderTarget> &Target() const { return _target; }
    void SetTarget(std::shared_ptr<RenderTarget> value) { _target = std::move(value); }

    /// The viewport in whole pixels of its surface, from the lower left.
    Rect PixelRect() const;
    int PixelHeight() const;
    float PixelsPerUnit() const;
    /// The part of the world in view.
    Rect WorldRect() const;

    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnNodeMoved() override { OnViewChanged.Raise(); }
    void OnNodeLayerChanged() override {}

    float _orthographicSize = 13;
    LayerMask _cullingMask = LayerMask::All();
    int _depth = 0;
    Rect _viewport{{0, 0}, {1, 1}};
    Color _background{0, 0, 0, 1};
    std::shared_ptr<RenderTarget> _target;
};

} // namespace lochos
