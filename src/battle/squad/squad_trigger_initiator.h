#pragma once

#include "engine/scene/component.h"

namespace lochos {

class Squad;

/// A small body that keeps to the squad's centre and stands for the whole squad in the level's
/// triggers. Its node is a child of the squad's.
class SquadTriggerInitiator final : public Component {
public:
    /// Null before the first frame.
    Squad *GetSquad() const { return squad; }
    /// Halts the squad. A trigger calls it when it fires, whatever kind it is.
    void TriggerCallBack();

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Squad> squad;
};

} // namespace lochos
