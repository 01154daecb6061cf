/*
 * Fits nodes to the screen or to the main camera's pixels. Most of these components measure once,
 * as they awake or start, and keep that size until told to refresh; the camera's aspect is worked
 * out anew in every frame.
 */
#include "ui/layout/screen_helpers.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace lochos {
namespace {

Vec2 MainCameraPixels() { return Ref(Camera::Main())->PixelRect().Size(); }

} // namespace

void LayoutElementPrefSizeByMainCameraHeightPercent::Refresh() {
    const Vec2 pixels = MainCameraPixels();
    ElementRules &rules = GetNode().Require<LayoutElement>().EditRules();
    rules.preferredWidth = prefWidthPercent * pixels.x;
    rules.preferredHeight = prefHeightPercent * pixels.y;
}

void LinearLayoutPercentSpacingByMainCamHeight::OnStart() {
    Canvas::UpdateAll();
    SetSpacing();
}

void LinearLayoutPercentSpacingByMainCamHeight::SetSpacing() {
    auto *layout = GetNode().Get<LinearLayout>();
    const Camera *camera = Camera::Main();
    if (!layout || !camera)
        return;
    const int height = camera->PixelHeight();
    // Padding is in whole hundredths and is cut to whole pixels: 3 at a height of 720 gives 21.
    // The spacing below is already a fraction, so it is not divided by 100.
    const auto pixels = [height](int percent) {
        return std::trunc(static_cast<float>(percent * height) / 100);
    };
    const Percents &padding = paddindPercentByMainCamHeight;
    layout->EditRules().spacing = spacingPercentByMainCamHeight * static_cast<float>(height);
    layout->SetPadding(
        {pixels(padding.left), pixels(padding.right), pixels(padding.top), pixels(padding.bottom)});
}

void FontSizeByMainCameraHeightPercent::Refresh() {
    const float size = persent * MainCameraPixels().y;
    // Millimetres become inches and then pixels: 10 mm at 96 dots per inch caps the font at about
    // 37.8.
    const float limit = maxPhysicSizeMM / inchToMM * Screen::Dpi();
    GetNode().Require<Label>().SetFontSize(maxPhysicSizeMM > 0 ? std::min(size, limit) : size);
}

void ScaleByScreenSize::OnStart() {
    // The smaller ratio wins, so the reference area fits both ways: 1920 by 1440 against 1280 by
    // 720 gives 1.5, not 2.
    const float scale = std::min(Screen::Size().x / defaultRes.x, Screen::Size().y / defaultRes.y);
    GetNode().SetLocalScale({scale, scale});
}

void PreferedCameraAspect::SetViewport() {
    if (!_camera)
        _camera = &GetNode().Require<Camera>();
    // The default viewport is put back before measuring, or the pixels read would be those of the
    // bands' viewport from the frame before.
    _camera->SetViewport(_defaultRect);
    const Vec2 pixels = _camera->PixelRect().Size();
    const float ratio = pixels.x / pixels.y / preferedAspect;

    Rect viewport = _defaultRect;
    // At 1600 by 900 and an aspect of 2 the ratio is about 0.89, so the view keeps that share of
    // the height, centred. At 2400 by 900 it is 1.33, and the view keeps 0.75 of the width, from
    // 0.125 to 0.875.
    if (ratio < 1) {
        viewport.min.y = (1 - ratio) / 2;
        viewport.max.y = viewport.min.y + ratio;
    } else if (ratio > 1) {
        viewport.min.x = (1 - 1 / ratio) / 2;
        viewport.max.x = viewport.min.x + 1 / ratio;
    }
    _camera->SetViewport(viewport);
}

void SetCanvasRenderMainCamera::OnAwake() { GetNode().Require<Canvas>().SetCamera(Camera::Main()); }

void HideCanvasOnAvake::OnAwake() { GetNode().Require<CanvasGroup>().SetShown(false); }

} // namespace lochos
