#pragma once

#include "battle/stats/damage.h"
#include "engine/particles/particle_system.h"

#include <vector>

namespace lochos {

class Squad;

/// One rain of arrows: a few harmless ranging shots, and after a delay the real volley, each arrow
/// of which strikes whoever stands where it lands. The node is where the archers stand and faces
/// the way they shoot. It carries the real volley's particle system, and its first child that of
/// the warning. It destroys itself when the last arrow has faded.
class ArrowsValley final : public Component {
public:
    /// The middle of the arrows' speeds, and the share of its life that an arrow spends in the
    /// air. With the lifetime of the particles they give the distance to `endPoint`.
    static constexpr float SPEED = 35;
    static constexpr float FLIGHT_SHARE = 0.4F;

    ArrowsValley();

    /// Seconds from the warning to the real volley.
    float dalayBeforeWarningValley = 0;
    /// Of one arrow.
    Damage damage;
    /// Is credited with the hits: the player's squad unless set. It may be null.
    Ref<Squad> owner;
    /// Marks the middle of where the arrows land.
    Ref<Node> endPoint;
    LayerMask raycastTargetLayers;
    bool runOnAwake = false;

    /// Moves the archers so that their arrows fall in the circle.
    void Init(Vec2 position, Damage arrowDamage, float radius, int countOfArrows, Squad *shooters,
              float delay);
    void StartValley();

    void OnAwake() override;

private:
    /// Resolves the arrows that have just landed.
    void RealValley();
    void Shoot(ParticleSystem &system);
    Routine WAitForWarningValley();
    Routine DestroyValleyObject();

    Ref<ParticleSystem> realValleyParticleSystem;
    Ref<ParticleSystem> warningValleyParticleSystem;
    std::vector<Particle> trigPartc;
    int hittedArrowsCount = 0;
    int particlesCount = 0;
};

} // namespace lochos
