/*
 * Works out on every frame whether a squad's panel can be seen, and scales it with the camera.
 * Three flags decide: the switch shared by all panels, inCamera and inMask. A change in one of
 * them leads to Present, which sets the alpha and switches the parts. The panel's own node is left
 * on, so its frames go on and can bring it back.
 */
#include "ui/hud/squad_info_panel.h"

#include "battle/orders/squad_mask.h"
#include "battle/orders/squad_weight.h"
#include "battle/squad/squad.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "ui/hud/squad_views.h"

namespace lochos {

void SquadInfoPanel::SetShow(bool value) {
    // The old value is the opposite sense of the new one, so equal means changed: with panels on,
    // SetShow(false) swaps out false and raises the event; a second call swaps out true and does
    // not.
    if (std::exchange(*_switchedOff, !value) == value)
        OnShowChanged->Raise();
}

void SquadInfoPanel::OnAwake() {
    OnShowChanged->Add(this, &SquadInfoPanel::Present);
    cg = &GetNode().GetOrAdd<CanvasGroup>();
    cg->alpha = IsVisible() ? 1 : 0;
}

void SquadInfoPanel::OnStart() {
    if (!squad)
        squad = Squad::playerSquadInstance;
    // The parts get their squad before Present can switch them on below.
    squadWeight->squad = squad;
    mainStatesPanel->squad = squad;
    healthBar->squad = squad;
    mainStatsPanel->squad = squad;
    SetScaleAndVisible();
    // Both flags start as true, so the call above may find no change and present nothing.
    Present();
}

void SquadInfoPanel::SetInCamera(bool value) {
    if (std::exchange(inCamera, value) != value)
        Present();
}

void SquadInfoPanel::SetInMask(bool value) {
    if (std::exchange(inMask, value) != value)
        Present();
}

void SquadInfoPanel::Present() {
    const bool visible = IsVisible();
    cg->alpha = visible ? 1 : 0;
    squadWeight->SetActive(visible);
    mainStatesPanel->SetActive(visible);
    healthBar->SetActive(visible);
    mainStatsPanel->SetActive(visible);
}

void SquadInfoPanel::SetScaleAndVisible() {
    if (!camera)
        camera = Camera::Main();
    if (!squad || !camera)
        return;

    // The scale grows with the view and cancels the zoom: size 10 gives 0.015, size 20 gives 0.03.
    if (const float size = camera->OrthographicSize(); size != orthographicSize) {
        orthographicSize = size;
        GetNode().SetLocalScale(Vec2{size, size} * SCALE_PER_CAMERA_SIZE);
    }

    const Rect view = camera->WorldRect();
    const Vec2 at = GetNode().Position();
    SetInCamera(view.min.x < at.x && at.x < view.max.x && view.min.y < at.y && at.y < view.max.y);
    // Out of view inMask keeps its last value, which does no harm as inCamera already hides the
    // panel.
    if (inCamera)
        SetInMask(!IsConcealed());
}

bool SquadInfoPanel::IsConcealed() const {
    const SquadMask *mask = SquadMask::Instance();
    if (!mask || !squad->Hiding())
        return false;
    // Size is the full width: at 10 the radius is 5, and a hiding squad's panel 6 away is
    // concealed, as 36 > 25.
    const float radius = mask->Size() / 2;
    return DistanceSquared(GetNode().Position(), mask->Position()) > radius * radius;
}

void SquadInfoShowerButton::OnStart() {
    SquadInfoPanel::OnShowChanged->Add(this, &SquadInfoShowerButton::ShowIndicator);
    ShowIndicator();
}

void SquadInfoShowerButton::OnPointerClick(const PointerEventData & /*event*/) {
    SquadInfoPanel::SetShow(!SquadInfoPanel::Show());
}

void SquadInfoShowerButton::ShowIndicator() {
    if (activeIndicator)
        activeIndicator->SetActive(!SquadInfoPanel::Show());
}

void CloseSquadPanelsOnAwake::OnAwake() {
    // Panels already awake hear the event; those that wake later read the switch in OnAwake.
    SquadInfoPanel::SetShow(false);
    GetNode().Destroy();
}

} // namespace lochos
