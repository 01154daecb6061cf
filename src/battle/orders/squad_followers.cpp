/*
 * Small components that tie a node to a squad or to another node. Two of them place their node
 * anew at each update, and the other two do a single job when they start.
 */
#include "battle/orders/squad_followers.h"

#include "battle/orders/squad_controller.h"
#include "battle/squad/squad.h"
#include "engine/core/log.h"
#include "ui/hud/squad_info_panel.h"

namespace lochos {

namespace {

Vec2 ParentPosition(const Node &node) { return node.Parent() ? node.Parent()->Position() : Vec2{}; }

} // namespace

void FollowCanvasToSquad::Follow() {
    if (squad)
        GetNode().SetPosition(squad->CenterSquad());
}

void AddInfoPanelToSquad::OnAwake() {
    Squad &squad = GetNode().Require<Squad>();
    // The panel's root must have a SquadInfoPanel, while a follower on it is optional.
    original.Instantiate(&GetNode(), [&squad](Node &panel) {
        panel.Require<SquadInfoPanel>().squad = &squad;
        if (auto *follower = panel.Get<FollowCanvasToSquad>())
            follower->squad = &squad;
    });
    Destroy();
}

void SquadGoToThisTransform::OnStart() {
    SquadController *controller = squad->Controller();
    if (!controller)
        throw std::logic_error("A squad is sent off before its first frame");
    controller->MoveToPoint(GetNode().Position());
    Log::Info("SquadGoToThisTransform");
}

void CenterUnitSelection::OnFixedStep() {
    const Node &target = *TargetMovePositionObject;
    // With the target at (5, 3) under a parent at (2, 1), a node whose parent is at (10, 10) goes
    // to (13, 12).
    GetNode().SetPosition(target.Position() + ParentPosition(GetNode()) - ParentPosition(target));
}

} // namespace lochos
