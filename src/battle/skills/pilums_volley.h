#pragma once

#include "battle/stats/damage.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <functional>

namespace lochos {

class ParticleSystem;
class Squad;

/// One flight of pilums, from the node's place straight to the end of their reach. Each strikes
/// the first thing in its way that is not a standing soldier of the thrower's side. The node goes
/// when the flight is over.
class PilumsVolley final : public Component {
public:
    /// Is told how many pilums were thrown, and by whom.
    using UsedCountCallback = std::function<void(int count, Squad *owner)>;

    Ref<ParticleSystem> pSys;
    Ref<Squad> owner;

    /// Gives each soldier a pilum, as far as `countOfPilumsToVolley` goes. A target that lies on
    /// the node itself leaves the throw to go the way the throwers face.
    void Init(Vec2 positionOfTarget, Damage pilumDamage, float distance, float speed,
              int countOfPilumsToVolley, Squad &throwers, UsedCountCallback callbackUsedCount);
    void StartVolley();

    void OnAwake() override;

private:
    void Strike(Node &struck);

    Damage damage;
    UsedCountCallback CallbackUsedCount;
    int countPilumsInValley = 0;
};

} // namespace lochos
