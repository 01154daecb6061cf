#pragma once

#include "engine/scene/template.h"

namespace lochos {

class Equipment;

/// A marker that, at its first frame, scatters neutral soldiers for the player to recruit and goes.
class SquadlessUnitSpawner final : public Component {
public:
    Template unitOriginal;
    int count = 0;
    /// The side of the square that they stand in, whose lower left corner is the marker.
    float radiusSpawn = 5;
    /// Their headings lie between 0 and this.
    float rangeRotation = 360;
    Ref<Equipment> helmet;
    Ref<Equipment> body;

    void OnStart() override;

private:
    /// Holds all the neutral soldiers of the scene.
    static Node &Container();

    static inline Ref<Node> container;
};

} // namespace lochos
