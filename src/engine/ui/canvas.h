#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace lochos {

class Camera;

/// The top of a tree of interface nodes: draws their graphics in tree order, and finds the one
/// under the pointer. It lives in the world, so its nodes have world positions and it sorts with
/// sprites. A canvas within another is left to draw itself, in its own place of the order.
class Canvas final : public Drawable {
public:
    enum class Space {
        /// Covers the view of its camera, and follows it.
        Screen,
        /// Stays where its node is, at the size of its rectangle and the scale of its node.
        World,
    };

    /// A screen canvas is this size or, at another aspect, larger on one axis.
    static constexpr Vec2 REFERENCE_SIZE{1280, 720};

    explicit Canvas(Space space = Space::Screen);

    /// The canvas that a node is on, or null.
    static Canvas *Of(const Node &node) { return node.GetInParents<Canvas>(); }

    Space GetSpace() const { return _space; }
    /// The main camera unless another was set.
    Camera *GetCamera() const;
    void SetCamera(Camera *camera);
    /// Pixels in a canvas unit of a screen canvas.
    float ScaleFactor() const;
    UiRect &GetRect() const { return *_rect; }

    /// Brings a screen canvas in line with its camera and the screen. It does so by itself when the
    /// camera moves or zooms, and each frame.
    void FollowCamera();
    /// Follows the cameras and runs the waiting layouts of every canvas, so that all rectangles are
    /// as they will be drawn.
    static void UpdateAll();
    /// The topmost node of any canvas that catches the pointer at a screen point, or null.
    static Node *HitTest(Vec2 screenPoint);

    void OnAttach() override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList &list) override;

private:
    Rect PixelRect() const;

    Space _space;
    Ref<UiRect> _rect;
    Ref<Camera> _camera;
    Ref<Camera> _followed;
};

/// Between screen points and the own space of a node on a canvas.
Vec2 ScreenToLocal(const Node &node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node &node, Vec2 localPoint = {});

} // namespace lochos
