#include "level/tutorial/hint_pointer.h"

#include "engine/ui/ui_rect.h"

namespace lochos {
namespace {

const Node *FirstShown(const Node &node, std::string_view name) {
    for (const Node *child : node.Children()) {
        if (!child->IsActive())
            continue;
        if (child->Name() == name)
            return child;
        if (const Node *found = FirstShown(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void HintPointer::OnLateFrame() {
    // Its look is in its children, so that it keeps running while they are hidden.
    const bool covering = hiddenWhile && hiddenWhile->IsActiveInHierarchy();
    for (Node *child : GetNode().Children())
        if (child->IsActive() == covering)
            child->SetActive(!covering);
    if (!target || !target->IsActiveInHierarchy())
        return;
    const Node *shown = part.empty() ? nullptr : FirstShown(*target, part);
    const Node &at = shown ? *shown : *target;
    const UiRect *rect = at.Get<UiRect>();
    if (!rect)
        return;
    const Rect box = rect->WorldRect();
    const Vec2 share = FractionOf(from);
    const float unit = at.Scale().y;
    GetNode().SetPosition(Vec2{box.min.x + (box.max.x - box.min.x) * share.x,
                               box.min.y + (box.max.y - box.min.y) * share.y} +
                          offset * unit);
    // The pointer's tip is its node, and it points along its own +y.
    const Vec2 away = share - Vec2{0.5F, 0.5F};
    if (turns && (away.x != 0 || away.y != 0))
        GetNode().SetRotation(HeadingOf(-away));
}

} // namespace lochos
