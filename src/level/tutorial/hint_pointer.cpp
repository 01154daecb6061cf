/*
 * Places two kinds of pointers anew on each late frame. One stands at a side of a UI rectangle;
 * the other rides an oval around the middle of the screen, toward a squad. Both show or hide their
 * look by switching their child nodes, and both leave their place alone on frames when there is
 * nothing to point at.
 */
#include "level/tutorial/hint_pointer.h"

#include "battle/squad/squad.h"
#include "battle/squad/unit_position.h"
#include "battle/unit/unit.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "ui/dialogs/main_canvases.h"

#include <algorithm>
#include <cmath>

namespace lochos {
namespace {

// Searches depth-first: a hidden child is skipped with everything below it, and a match deep under
// an earlier child wins over a later sibling. The starting node itself is not tested.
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

bool AnyManIn(const Squad &squad, const Rect &view) {
    return std::ranges::any_of(squad.UnitPositions(), [&](const Ref<UnitPosition> &slot) {
        const Unit *man = slot ? slot->GetUnit() : nullptr;
        return man && view.Contains(man->GetNode().Position());
    });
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
    // The offset is multiplied by the target's vertical scale to bring it into the units of the
    // world rectangle.
    const float unit = at.Scale().y;
    GetNode().SetPosition(Vec2{box.min.x + (box.max.x - box.min.x) * share.x,
                               box.min.y + (box.max.y - box.min.y) * share.y} +
                          offset * unit);
    // The pointer's tip is its node, and it points along its own +y.
    const Vec2 away = share - Vec2{0.5F, 0.5F};
    // At the exact middle there is no direction to turn to, so the rotation is left alone. A share
    // of (0.5, 0) gives away (0, -0.5), and the pointer turns to (0, 0.5), into the box.
    if (turns && (away.x != 0 || away.y != 0))
        GetNode().SetRotation(HeadingOf(-away));
}

void WayPointer::SetShowing(bool value) {
    for (Node *child : GetNode().Children())
        if (child->IsActive() != value)
            child->SetActive(value);
}

void WayPointer::OnLateFrame() {
    // Looked for by name only until it comes out.
    if (!_came)
        if (Node *node = Scene::Get().Find(squadName))
            if (Squad *squad = node->Get<Squad>()) {
                _squad = squad;
                _came = true;
            }
    MainCanvases *canvases = MainCanvases::MainInstance();
    const Camera *camera = Camera::Main();
    // A doomed squad counts as gone even while the reference still holds it.
    const Squad *squad = _squad && !_squad->GetNode().IsDoomed() ? _squad.Get() : nullptr;
    if (!squad || !canvases || !camera || squad->UnitCount() == 0 ||
        AnyManIn(*squad, camera->WorldRect())) {
        SetShowing(false);
        return;
    }

    // From the middle of the screen toward the squad, out to the oval.
    const Vec2 middle = camera->PixelRect().Size() / canvases->GetCanvas().ScaleFactor() / 2;
    const Vec2 toward = canvases->WorldToScreenPoint(squad->CenterSquad()) - middle;
    // The floor of 1 keeps the divisors below positive when the screen is smaller than twice the
    // inset. A middle of (480, 270) with the default inset gives an oval of (330, 170).
    const Vec2 oval{std::max(middle.x - inset.x, 1.0F), std::max(middle.y - inset.y, 1.0F)};
    // Measures the distance in ovals: 1 is on the oval, 2 is twice as far out. With an oval 330
    // wide, a squad 660 to the right gives 2, so reach is 0.5 and the pointer stands 330 to the
    // right.
    const float along = std::hypot(toward.x / oval.x, toward.y / oval.y);
    // Zero means that the squad is exactly at the middle, where there is no heading and the
    // division below would fail.
    if (along <= 0) {
        SetShowing(false);
        return;
    }
    const float reach = 1 / along;
    // The cap at 1 puts the pointer on the squad itself when it lies inside the oval, instead of
    // pushing it out past the squad.
    GetNode().SetPosition(canvases->ScreenToWorldPoint(middle + toward * std::min(reach, 1.0F)));
    GetNode().SetRotation(HeadingOf(toward));
    SetShowing(true);
}

} // namespace lochos
