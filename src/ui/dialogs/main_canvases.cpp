/*
 * Looks up the two tagged canvases on demand and converts points by way of their camera and scale
 * factor. Canvas and camera are found at first use and then kept.
 */
#include "ui/dialogs/main_canvases.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace lochos {

MainCanvases *MainCanvases::Resolve(Ref<MainCanvases> &cached, std::string_view tag) {
    // A failed search is not remembered, so the next call looks again.
    if (!cached)
        if (Node *node = Scene::Get().FindWithTag(tag))
            cached = &node->GetOrAdd<MainCanvases>();
    return cached;
}

Canvas &MainCanvases::GetCanvas() {
    if (!canvas)
        canvas = GetNode().Get<Canvas>();
    return *canvas;
}

void MainCanvases::SetCanvas(Canvas *value) { canvas = value; }

Camera &MainCanvases::GetCamera() {
    if (!camera)
        camera = Camera::Main();
    return *camera;
}

void MainCanvases::SetCamera(Camera *value) { camera = value; }

Vec2 MainCanvases::ScreenToWorldPoint(Vec2 point) {
    // The camera works in pixels: at a scale factor of 2, the point (100, 50) is pixel (200, 100).
    return GetCamera().ScreenToWorldPoint(point * GetCanvas().ScaleFactor());
}

Vec2 MainCanvases::WorldToScreenPoint(Vec2 point) {
    return GetCamera().WorldToScreenPoint(point) / GetCanvas().ScaleFactor();
}

Vec2 MainCanvases::ClampToScreenRect(Vec2 screenPos, Vec2 rectSize) {
    const Vec2 screen = GetCamera().PixelRect().Size() / GetCanvas().ScaleFactor();
    const Vec2 half = rectSize / 2;
    // On a screen 800 units wide, a rectangle 200 wide has its centre held between 100 and 700, so
    // 750 becomes 700.
    return {Clamp(screenPos.x, half.x, screen.x - half.x),
            Clamp(screenPos.y, half.y, screen.y - half.y)};
}

void MainCanvases::Clear() {
    GetNode().ForEach<MainCanvases>([this](MainCanvases &other) {
        if (&other != this && &other != mainInstance && &other != dialogsInstance)
            other.DestroyImmediate();
    });
}

} // namespace lochos
