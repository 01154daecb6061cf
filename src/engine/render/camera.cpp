/*
 * Converts between the world and the pixels of a camera's surface, and enters the camera in the
 * renderer's list while it is enabled. All conversions rest on PixelRect and PixelsPerUnit, so
 * they follow the viewport, the target and the zoom without stored state.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace lochos {

Camera *Camera::Main() {
    static Ref<Camera> found;
    // The found camera is kept between calls but checked each time, since its node may have been
    // switched off or given another tag.
    if (!found || !found->GetNode().IsActiveInHierarchy() || found->GetNode().Tag() != MAIN_TAG) {
        const Node *node = Scene::Get().FindWithTag(MAIN_TAG);
        found = node ? node->Get<Camera>() : nullptr;
    }
    return found;
}

Rect Camera::PixelRect() const {
    const Vec2 surface =
        _target ? Vec2{static_cast<float>(_target->Width()), static_cast<float>(_target->Height())}
                : Screen::Size();
    // Rounds the edges rather than the size, so viewports that share an edge meet exactly: at 0.5
    // of 1081 pixels both get 541.
    const auto toPixels = [surface](Vec2 share) {
        return Vec2{std::round(share.x * surface.x), std::round(share.y * surface.y)};
    };
    return {toPixels(_viewport.min), toPixels(_viewport.max)};
}

int Camera::PixelHeight() const { return static_cast<int>(PixelRect().Size().y); }

float Camera::PixelsPerUnit() const {
    // At least one pixel keeps the result above zero for the methods that divide by it. With 1080
    // pixels and a size of 13, a unit is 1080 / 26, about 41.5 pixels.
    return std::max(PixelRect().Size().y, 1.0F) / (2 * _orthographicSize);
}

Rect Camera::WorldRect() const {
    return Rect::Around(GetNode().Position(), PixelRect().Size() / PixelsPerUnit());
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return GetNode().Position() + (screen - PixelRect().Center()) / PixelsPerUnit();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return PixelRect().Center() + (world - GetNode().Position()) * PixelsPerUnit();
}

void Camera::SetOrthographicSize(float value) {
    _orthographicSize = value;
    OnViewChanged.Raise();
}

void Camera::OnAwake() {
    // A node has one watcher, and whoever came first keeps the place; OnDestroy therefore clears
    // it only if it is this camera.
    if (!GetNode().Watcher())
        GetNode().SetWatcher(this);
}

void Camera::OnDestroy() {
    if (GetNode().Watcher() == this)
        GetNode().SetWatcher(nullptr);
}

void Camera::OnEnable() { Renderer::Get()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Renderer::Get()._cameras, this); }

} // namespace lochos
