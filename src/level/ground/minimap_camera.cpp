/*
 * Photographs the finished ground once, then leaves the camera on the moving layers, and fits
 * marks to its view. Each generation or recalculation event starts the routine anew.
 */
#include "level/ground/minimap_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "level/ground/ground.h"

namespace lochos {

void MinimapCamera::OnAwake() { _instance = &GetNode().Require<Camera>(); }

void MinimapCamera::OnStart() {
    GetNode().Require<Camera>().SetEnabled(false);
    Ground::Instance()->OnGenerationDone.Add(this, &MinimapCamera::OnGroundGenerated);
    Ground::Instance()->OnRecalcByCurrentBlocks.Add(this, &MinimapCamera::OnGroundGenerated);
}

Routine MinimapCamera::Render() {
    const Ref camera = &GetNode().Require<Camera>();
    const Vec2 center = Ground::Instance()->WorldSize() / 2;
    GetNode().SetPosition(center);
    // This is half the view's height: a world of 500 by 300 has its centre at (250, 150) and needs
    // 250.
    camera->SetOrthographicSize(std::max(center.x, center.y));

    camera->SetCullingMask(mapLayer);
    camera->SetTarget(map);
    camera->SetEnabled(true);
    // The land is drawn during this frame, so mask and target may change only after it.
    co_await EndOfFrame();
    camera->SetCullingMask(minimapLayer);
    camera->SetTarget(minimap);
}

void MinimapMark::OnLateFrame() {
    if (const Camera *camera = MinimapCamera::Instance()) {
        const float size = 2 * camera->OrthographicSize() * _share;
        GetNode().SetLocalScale({size, size});
    }
}

} // namespace lochos
