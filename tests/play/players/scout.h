#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace lochos {
class Squad;
}

namespace lochos::test {

/// The player's squad. Throws when it has fallen.
Squad &OwnSquad();
/// Whether the window shows that point of the field.
bool IsOnScreen(Vec2 point);

/// What a player knows of a level: whatever has been on the screen, and from the minimap how far
/// it is to walk anywhere.
class Scout {
public:
    /// Takes in the screen, and measures the ways from where the squad now stands.
    void Look();

    /// The length of the way there, or infinity.
    float WayTo(Vec2 point) const;

    // The nearest that has been seen and is still there, within so long a walk; or null.

    Squad *Enemy(float within) const;
    Component *Recruit(float within) const { return Nearest(_recruits, within); }
    /// A crate or an amphora.
    Component *Container(float within) const { return Nearest(_containers, within); }

    /// It will not be offered again.
    void GiveUp(Component &thing) { _givenUp.emplace_back(&thing); }

private:
    using Things = std::vector<Ref<Component>>;

    void MeasureWays();
    Component *Nearest(const Things &things, float within) const;

    Things _enemies, _recruits, _containers, _givenUp;
    /// For each cell of the walk grid, the steps to it; -1 where there is no way.
    std::vector<int> _steps;
};

} // namespace lochos::test
