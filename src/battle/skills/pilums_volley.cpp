/*
 * Throws a squad's pilums as the particles of one system and turns their collisions into hits.
 * Init must come before StartVolley, which reads the count, the flight time and the callback that
 * Init stored.
 */
#include "battle/skills/pilums_volley.h"

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/particles/particle_system.h"

namespace lochos {

void PilumsVolley::OnAwake() { pSys->OnParticleCollision.Add(this, &PilumsVolley::Strike); }

void PilumsVolley::Init(Vec2 positionOfTarget, Damage pilumDamage, float distance, float speed,
                        int countOfPilumsToVolley, Squad &throwers,
                        UsedCountCallback callbackUsedCount) {
    owner = &throwers;
    damage = pilumDamage;
    CallbackUsedCount = std::move(callbackUsedCount);
    // A squad of 30 with 12 pilums left throws 12; with 50 left it throws 30.
    countPilumsInValley = std::min(throwers.UnitCount(), countOfPilumsToVolley);

    const Vec2 aim = (positionOfTarget - GetNode().Position()).Normalized();
    const int frontWidth = std::min(throwers.UnitCount(), throwers.squadLength);

    pSys->main.maxParticles = countPilumsInValley;
    pSys->main.startSpeedMin = pSys->main.startSpeedMax = 0;
    // A reach of 60 at speed 20 gives a flight of 3 seconds, after which StartVolley has the node
    // destroyed.
    pSys->main.duration = pSys->main.startLifetime = distance / speed;
    pSys->shape.radius = static_cast<float>(frontWidth) / 2;
    pSys->velocityOverLifetime = (aim == Vec2{} ? throwers.Direction() : aim) * speed;
    // Taking the throwers' own layer out lets pilums from the rear ranks pass the soldiers in
    // front.
    pSys->collision.collidesWith = pSys->collision.collidesWith.Without(LayerOf(throwers.fraction));
}

void PilumsVolley::StartVolley() {
    pSys->Play();
    GetNode().DestroyAfter(pSys->main.duration);
    // The callback may be empty, and calling an empty std::function throws.
    if (CallbackUsedCount)
        CallbackUsedCount(countPilumsInValley, owner);
    if (owner && owner->IsPlayerSquad())
        GPSWrapper::Achivement::IncrementProgress(GPSConstants::achievement_velite,
                                                  countPilumsInValley);
}

void PilumsVolley::Strike(Node &struck) {
    // A pilum can also strike a node that has no Unit, and then nothing is hurt.
    if (Unit *unit = struck.Get<Unit>())
        unit->TakeHitFromArrow(damage, GetNode().Position(), owner);
}

} // namespace lochos
