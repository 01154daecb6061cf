/*
 * Fits canvases to their cameras, paints their node trees and finds the node under a screen point.
 * Painting goes from parent to child, and hit testing visits children in reverse, so that what was
 * painted last is hit first. Both leave out children with a Canvas of their own. Enabled canvases
 * stand in one shared list, which UpdateAll and HitTest go through.
 */
#include "engine/ui/canvas.h"

#include "engine/core/app_static.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/painter.h"

#include <ranges>
#include <tuple>
#include <vector>

namespace lochos {
namespace {

/// The enabled canvases, oldest first.
AppStatic<std::vector<Canvas *>> canvases;

// Maps a node's space to its parent's. Painting applies it on the way down, and hit testing
// applies its inverse.
Affine SpaceOf(const Node &node) {
    return Affine::From(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

/// Whether a child is drawn and hit as a part of its parent's canvas.
bool IsOnSameCanvas(const Node &child) { return child.IsActive() && !child.Get<Canvas>(); }

const ClipMask *MaskOf(const Node &node) {
    const auto *mask = node.Get<ClipMask>();
    return mask && mask->Enabled() ? mask : nullptr;
}

// The painter is passed by value, so shade and offset reach this node and its descendants but not
// its siblings.
void PaintTree(const Node &node, Painter painter) {
    if (const auto *group = node.Get<CanvasGroup>())
        painter = painter.Shaded(Colors::WHITE.WithAlpha(Clamp01(group->alpha)));
    if (painter.Shade().a <= 0)
        return;
    if (const auto *control = node.Get<Control>()) {
        painter = painter.Shaded(control->Shade());
        // Only the picture moves: HitTree ignores the offset, so a pressed control does not slip
        // from under the pointer.
        if (control->GetState() == Control::State::Pressed)
            painter = painter.Within(Affine::From({0, -control->shades.pressDepth}));
    }
    node.ForEach<Graphic>([&painter](Graphic &graphic) {
        if (graphic.Enabled() && graphic.GetColor().a > 0)
            painter.Paint(graphic);
    });

    // Begun after the node's own graphics, so the mask cuts only the children.
    const ClipMask *mask = MaskOf(node);
    if (mask)
        painter.BeginClip(mask->GetRect().LocalRect());
    for (const Node *child : node.Children())
        if (IsOnSameCanvas(*child))
            PaintTree(*child, painter.Within(SpaceOf(*child)));
    if (mask)
        painter.EndClip();
}

bool CatchesPointer(const Node &node) {
    bool catches = false;
    node.ForEach<Graphic>([&catches](const Graphic &graphic) {
        catches |= graphic.Enabled() && graphic.catchesPointer;
    });
    return catches || HasLiveHandler<PointerTarget>(node);
}

/// `point` is in the node's own space.
Node *HitTree(Node &node, Vec2 point) {
    // Shuts out the whole subtree, not just this node.
    if (const auto *group = node.Get<CanvasGroup>(); group && !group->catchesPointer)
        return nullptr;
    const auto *rect = node.Get<UiRect>();
    const bool inside = rect && rect->Width() > 0 && rect->LocalRect().Contains(point);
    // A child may stick out of its parent and still be hit, unless the parent has an enabled mask
    // and the point lies outside it.
    if (inside || !MaskOf(node)) {
        for (Node *child : node.Children() | std::views::reverse) {
            const Vec2 scale = child->LocalScale();
            // A scale of 0 has no inverse. Otherwise the point moves into the child's space: for a
            // child at x = 10 with scale 2, x = 30 becomes 10.
            if (IsOnSameCanvas(*child) && scale.x != 0 && scale.y != 0)
                if (Node *hit = HitTree(*child, SpaceOf(*child).Inverse().Point(point)))
                    return hit;
        }
    }
    // The node itself comes last, since its children are painted over it.
    return inside && CatchesPointer(node) ? &node : nullptr;
}

// Compared from left to right, and the greater tuple is on top. Depth is negated, so at equal
// layer and order a canvas at depth 1 beats one at depth 3.
auto OrderOf(const Canvas &canvas) {
    return std::tuple(canvas.GetSortingLayer(), canvas.SortingOrder(), -canvas.GetNode().Depth(),
                      canvas.Age());
}

const Camera *CameraOf(const Node &node) {
    const Canvas *canvas = Canvas::Of(node);
    return canvas ? canvas->GetCamera() : Camera::Main();
}

} // namespace

Canvas::Canvas(Space space) : _space(space) {
    SetSortingLayer(space == Space::Screen ? SortingLayer::UI : SortingLayer::Marker);
}

Camera *Canvas::GetCamera() const { return _camera ? _camera.Get() : Camera::Main(); }

void Canvas::SetCamera(Camera *camera) {
    _camera = camera;
    FollowCamera();
}

Rect Canvas::PixelRect() const {
    const Camera *camera = GetCamera();
    return camera ? camera->PixelRect() : Rect{{}, Screen::Size()};
}

float Canvas::ScaleFactor() const {
    const Vec2 pixels = PixelRect().Size();
    // The tighter axis decides, so the whole reference area fits. Were it 1000 by 500, a view of
    // 2000 by 800 pixels would give min(2, 1.6) = 1.6. The floor of one pixel keeps the factor
    // above 0, as FollowCamera divides by it.
    return std::min(std::max(pixels.x, 1.0F) / REFERENCE_SIZE.x,
                    std::max(pixels.y, 1.0F) / REFERENCE_SIZE.y);
}

void Canvas::FollowCamera() {
    if (_space != Space::Screen)
        return;
    Camera *camera = GetCamera();
    // The subscription moves only when the camera changes, so repeated calls do not add it twice.
    if (camera != _followed) {
        if (_followed)
            _followed->OnViewChanged.Remove(this);
        if (camera)
            camera->OnViewChanged.Add(this, &Canvas::FollowCamera);
        _followed = camera;
    }

    const Rect pixels = PixelRect();
    const float scaleFactor = ScaleFactor();
    if (const Vec2 size = pixels.Size() / scaleFactor; size != _rect->Size())
        _rect->SetSize(size);

    // Without a camera, the world is measured in the screen's pixels.
    Node &node = GetNode();
    // With a factor of 1.6 and 100 pixels per world unit, one canvas unit measures 0.016 world
    // units.
    const float scale = camera ? scaleFactor / camera->PixelsPerUnit() : scaleFactor;
    // The parent's scale is divided out, so that the canvas keeps its size in the world: 0.016
    // under a parent scaled by 2 is set as 0.008.
    const Vec2 outer = node.Parent() ? node.Parent()->Scale() : Vec2{1, 1};
    node.SetLocalScale({scale / outer.x, scale / outer.y});
    node.SetPosition(camera ? camera->GetNode().Position() : pixels.Center());
}

void Canvas::UpdateAll() {
    for (Canvas *canvas : *canvases)
        canvas->FollowCamera();
    // Comes after the resizing above, so that layouts are built for the new sizes.
    UiRect::RebuildDirtyLayouts();
}

Node *Canvas::HitTest(Vec2 screenPoint) {
    // Layout changes made since the last update must count before rectangles are tested.
    UiRect::RebuildDirtyLayouts();
    const Canvas *topmost = nullptr;
    Node *topmostHit = nullptr;
    for (const Canvas *canvas : *canvases) {
        // Only a canvas that was hit becomes topmost, so one without a hit does not block those
        // below it.
        if (topmost && OrderOf(*canvas) < OrderOf(*topmost))
            continue;
        if (Node *hit = HitTree(canvas->GetNode(), ScreenToLocal(canvas->GetNode(), screenPoint))) {
            topmost = canvas;
            topmostHit = hit;
        }
    }
    return topmostHit;
}

void Canvas::OnAttach() {
    // Must come before FollowCamera, which resizes this rectangle.
    _rect = &GetNode().GetOrAdd<UiRect>();
    FollowCamera();
}

void Canvas::OnAwake() { FollowCamera(); }

void Canvas::OnEnable() {
    Drawable::OnEnable();
    canvases->push_back(this);
    FollowCamera();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(*canvases, this);
}

void Canvas::Draw(DrawList &list) {
    if (_space == Space::World) {
        PaintTree(GetNode(), Painter(list, GetNode()));
    } else if (&list.GetCamera() == GetCamera()) {
        // A canvas has its origin in the middle of the view. At 2000 by 800 pixels and a factor of
        // 1.6, (0, 0) lands on pixel (1000, 400) and (625, 250) on (2000, 800).
        const Affine toPixels = Affine::From(PixelRect().Size() / 2, 0, Vec2{1, 1} * ScaleFactor());
        PaintTree(GetNode(), Painter(list).Within(toPixels));
    }
}

Vec2 ScreenToLocal(const Node &node, Vec2 screenPoint) {
    const Camera *camera = CameraOf(node);
    // With no camera, screen and world points are the same, which agrees with how FollowCamera
    // places a canvas then.
    return node.ToLocal(camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint);
}

Vec2 LocalToScreen(const Node &node, Vec2 localPoint) {
    const Camera *camera = CameraOf(node);
    const Vec2 world = node.ToWorld(localPoint);
    return camera ? camera->WorldToScreenPoint(world) : world;
}

} // namespace lochos
