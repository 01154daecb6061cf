#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace lochos {

class UILineRenderer;

/// Leads a line from another node to its own: straight when they are in line, else with an elbow.
class UILineConnector final : public Component {
public:
    /// Redraws every frame, and not only at the first.
    bool updateLine = false;
    /// Its rectangle has its lower left corner on this node.
    Ref<UILineRenderer> line;
    Color enabledColor;
    Color disabledColor;
    Ref<Node> prevObj;
    /// In canvas units, for the line's end, its start and its middle piece.
    Vec2 shiftThis;
    Vec2 shiftPrev;
    Vec2 shiftCenter;

    /// Which of the two colours the line has. These hide the component's own switch.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    void SetPrevObj(Node *node) { prevObj = node; }

    void OnStart() override { DrawLine(); }
    void OnFrame() override;

private:
    void DrawLine();

    bool enabled = true;
};

} // namespace lochos
