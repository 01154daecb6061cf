/*
 * Runs a volley with two particle systems, and turns the trigger events of the real one into hits
 * on units. OnAwake fetches the systems and must come before Init, which aims and sizes them.
 * StartValley comes after Init, as it works out the expected number of arrows from the emission
 * set there. The warning plays at once, a routine plays the real volley after the delay, and
 * RealValley resolves the arrows as they trigger.
 */
#include "battle/skills/arrows_valley.h"

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/physics/physics.h"

namespace lochos {
namespace {

constexpr float SMALLEST_RADIUS = 2;

/// Once all of them are in the ground, the arrows are drawn under the soldiers.
Routine GoToLowLevelRendering(Ref<ParticleSystem> system) {
    // The last arrow leaves at the end of the duration and flies for 0.4 of its life: 1 second of
    // shooting with a lifetime of 2 gives a wait of 1.8 seconds.
    co_await WaitSeconds(system->main.duration +
                         system->main.startLifetime * ArrowsValley::FLIGHT_SHARE);
    system->SetSortingLayer(SortingLayer::Item);
}

} // namespace

ArrowsValley::ArrowsValley() : owner(Squad::playerSquadInstance) {}

void ArrowsValley::OnAwake() {
    realValleyParticleSystem = &GetNode().Require<ParticleSystem>();
    warningValleyParticleSystem = &GetNode().Child(0).Require<ParticleSystem>();
    trigPartc.reserve(static_cast<std::size_t>(realValleyParticleSystem->main.maxParticles));
    realValleyParticleSystem->OnParticleTrigger.Add(this, &ArrowsValley::RealValley);
    if (runOnAwake)
        StartValley();
}

void ArrowsValley::Init(Vec2 position, Damage arrowDamage, float radius, int countOfArrows,
                        Squad *shooters, float delay) {
    dalayBeforeWarningValley = delay;
    damage = arrowDamage;
    owner = shooters;
    // Shifts the node back by its offset to endPoint, so that endPoint comes to lie on the
    // position. This needs an endPoint that moves along with the node.
    GetNode().SetPosition(position - (endPoint->Position() - GetNode().Position()));

    // The spread of speeds gives the fall its depth, the width of the emitter its breadth.
    radius = std::max(radius, SMALLEST_RADIUS);
    for (ParticleSystem *system : {realValleyParticleSystem, warningValleyParticleSystem}) {
        // A radius of 6 gives an emitter of 5 and speeds from 32 to 38. The floor of 2 keeps the
        // emitter's radius from falling below 1.
        system->shape.radius = radius - 1;
        system->main.startSpeedMin = SPEED - radius / 2;
        system->main.startSpeedMax = SPEED + radius / 2;
    }
    // Room for every arrow asked for, or the last ones never leave and the volley counts them
    // in vain.
    ParticleSystem::Main &main = realValleyParticleSystem->main;
    main.maxParticles = std::max(main.maxParticles, countOfArrows + 1);
    realValleyParticleSystem->emission.rateOverTime = static_cast<float>(countOfArrows + 1);
}

void ArrowsValley::StartValley() {
    hittedArrowsCount = 0;
    particlesCount = static_cast<int>(realValleyParticleSystem->emission.rateOverTime *
                                      realValleyParticleSystem->main.duration);
    Shoot(*warningValleyParticleSystem);
    StartRoutine(WAitForWarningValley());
    StartRoutine(DestroyValleyObject());
    if (owner && owner->IsPlayerSquad())
        GPSWrapper::Achivement::IncrementProgress(GPSConstants::achievement_archer, 1);
}

void ArrowsValley::Shoot(ParticleSystem &system) {
    StartRoutine(GoToLowLevelRendering(&system));
    system.Play(false);
}

Routine ArrowsValley::WAitForWarningValley() {
    co_await WaitSeconds(dalayBeforeWarningValley);
    Shoot(*realValleyParticleSystem);
}

Routine ArrowsValley::DestroyValleyObject() {
    while (realValleyParticleSystem->IsAlive())
        co_await WaitSeconds(1);
    GetNode().Destroy();
}

void ArrowsValley::RealValley() {
    // Arrows count here whether or not they strike someone, and once the expected number is
    // reached, further triggers are ignored.
    if (hittedArrowsCount >= particlesCount)
        return;
    ParticleSystem &arrows = *realValleyParticleSystem;
    hittedArrowsCount += arrows.GetTriggerParticles(trigPartc);

    for (Particle &arrow : trigPartc) {
        const Collider *struck =
            Physics::OverlapCircle(arrow.position, arrows.trigger.radiusScale, raycastTargetLayers);
        if (!struck)
            continue;
        if (Unit *unit = struck->GetNode().Get<Unit>())
            unit->TakeHitFromArrow(damage, GetNode().Position(), owner);
        // An arrow is used up by whatever collider it struck, even one without a Unit. An arrow
        // that struck nothing keeps its lifetime.
        arrow.remainingLifetime = -1;
    }
    // The loop changed copies, so without this the spent arrows would live on.
    arrows.SetTriggerParticles(trigPartc);
}

} // namespace lochos
