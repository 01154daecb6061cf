#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/ui_driver.h"

namespace lochos::test {

/// A running App with a main camera far from the origin and one empty screen canvas.
struct UiStage {
    explicit UiStage(AppConfig config = {}) : app(std::move(config)) {
        camera.GetNode().SetTag(std::string(Camera::MAIN_TAG));
        camera.GetNode().SetPosition({340.3F, -120.7F});
        canvas.Add<Canvas>();
    }

    /// A new rectangle whose lower left corner is `corner` away from its parent's.
    static UiRect &AddRect(Node &parent, std::string name, Vec2 corner = {}, Vec2 size = {}) {
        auto &rect = parent.AddChild(std::move(name)).Add<UiRect>();
        rect.Place(Align::BottomLeft, corner, size);
        return rect;
    }

    TestApp app;
    Camera &camera = Node::Create("Camera").Add<Camera>();
    Node &canvas = Node::Create("Canvas");
    UiDriver mouse{app};
};

} // namespace lochos::test
