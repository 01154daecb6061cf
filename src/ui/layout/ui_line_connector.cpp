/*
 * Builds a line's points from the positions of two nodes, in this node's own space, where the line
 * ends at the origin.
 */
#include "ui/layout/ui_line_connector.h"

#include "ui/layout/ui_line_renderer.h"

namespace lochos {

void UILineConnector::SetEnabled(bool value) {
    if (!line)
        return;
    enabled = value;
    line->SetColor(enabled ? enabledColor : disabledColor);
}

void UILineConnector::OnFrame() {
    if (updateLine)
        DrawLine();
}

void UILineConnector::DrawLine() {
    if (!line || !prevObj)
        return;
    // Either end may belong to a layout that has yet to run.
    UiRect::RebuildDirtyLayouts();
    const Vec2 from = prevObj->Position();
    const Vec2 to = GetNode().Position();
    const Vec2 start = GetNode().ToLocal(from) + shiftPrev - shiftThis;
    // Compares the unshifted positions exactly. Otherwise, with no shifts, a start of (-100, 40)
    // gives (-100, 40), (-50, 40), (-50, 0) and (0, 0).
    if (from.x == to.x || from.y == to.y)
        line->SetPoints({start, {0, 0}});
    else
        line->SetPoints({start,
                         Vec2{start.x / 2, start.y} + shiftCenter,
                         Vec2{start.x / 2, 0} + shiftCenter,
                         {0, 0}});
}

} // namespace lochos
