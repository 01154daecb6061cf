#pragma once

#include "engine/physics/contacts.h"

namespace lochos {

class Squad;

/// The way out of a level: a trigger area on a direct child of a map block. Once the centre of the
/// player's squad is inside, the screen fades and the level's finds and results are recorded. The
/// entrance block's exit removes itself.
class Exit : public Component, public TriggerListener {
public:
    /// Game time between tests of the squad's centre; 0 tests every frame.
    float deltaTime = 0;

    void OnStart() override;
    void OnTriggerEnter(Collider &other) override;
    void OnTriggerExit(Collider &other) override;

private:
    Routine WatchSquadCenter();
    void Finish();

    int playersUnitCountITrigger = 0;
    Ref<Squad> playerSquad;
    bool goToNextLevel = false;
    Ref<Collider> collider;
    RoutineHandle _watch;
};

} // namespace lochos
