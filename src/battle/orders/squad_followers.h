#pragma once

#include "engine/scene/template.h"

namespace lochos {

class Squad;

/// Keeps its node on a squad's centre.
class FollowCanvasToSquad final : public Component {
public:
    Ref<Squad> squad;

    void Follow();

    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }
};

/// Gives the squad on its node an info panel, and then goes.
class AddInfoPanelToSquad final : public Component {
public:
    /// Its root carries a SquadInfoPanel.
    Template original;

    void OnAwake() override;
};

/// Sends a squad to its own node. Its first frame must come after the squad's.
class SquadGoToThisTransform final : public Component {
public:
    Ref<Squad> squad;

    void OnStart() override;
};

/// Keeps its node as far from its parent as another node is from its own.
class CenterUnitSelection final : public Component {
public:
    Ref<Node> TargetMovePositionObject;

    void OnFixedStep() override;
};

} // namespace lochos
