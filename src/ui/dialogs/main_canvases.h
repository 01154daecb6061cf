#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string_view>

namespace lochos {

class Camera;
class Canvas;

/// Finds the scene's two screen canvases, and converts between the world and their units, which
/// are pixels from the lower left of the screen divided by the scale factor.
class MainCanvases final : public Component {
public:
    static constexpr std::string_view MAIN_TAG = "MainCanvas";
    static constexpr std::string_view DIALOGS_TAG = "DialogsCanvas";

    /// Null when the scene has no node with the tag.
    static MainCanvases *MainInstance() { return Resolve(mainInstance, MAIN_TAG); }
    static MainCanvases *DialogsInstance() { return Resolve(dialogsInstance, DIALOGS_TAG); }

    /// The canvas of this node and the main camera, unless others were set.
    Canvas &GetCanvas();
    void SetCanvas(Canvas *value);
    Camera &GetCamera();
    void SetCamera(Camera *value);

    Vec2 ScreenToWorldPoint(Vec2 point);
    Vec2 WorldToScreenPoint(Vec2 point);
    /// The nearest centre at which a rectangle of that size is wholly on the screen.
    Vec2 ClampToScreenRect(Vec2 screenPos, Vec2 rectSize);

    /// Removes from this node any other MainCanvases that is not one of the two instances.
    void Clear();

private:
    static MainCanvases *Resolve(Ref<MainCanvases> &cached, std::string_view tag);

    static inline Ref<MainCanvases> mainInstance;
    static inline Ref<MainCanvases> dialogsInstance;

    Ref<Canvas> canvas;
    Ref<Camera> camera;
};

} // namespace lochos
