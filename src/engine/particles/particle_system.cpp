/*
 * Takes a volley of particles through flight, landing and removal. Play restarts the emission
 * clock and fires the burst; OnFrame cuts the frame into short steps, and each Step flies and ages
 * the particles, emits what the rate has come to owe, raises the landing event, erases the dead
 * and last reports the collisions. The landed list holds copies from the latest step, so a handler
 * changes the real particles through SetTriggerParticles.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lochos {
namespace {

/// A long frame is cut into steps no longer than this, so that landings are reported on time.
constexpr float LONGEST_STEP = 0.05F;

float ValueOr1(const Curve &curve, float time) {
    return curve.Keys().empty() ? 1 : curve.Evaluate(time);
}

} // namespace

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem *system : GetNode().GetAllInChildren<ParticleSystem>())
            system->Play(false);
        return;
    }
    _emitting = true;
    // Particles left from an earlier Play stay, and _nextId runs on, so that new ids do not clash
    // with theirs.
    _emissionTime = 0;
    _emittedByRate = 0;
    for (int i = 0; i < emission.burst && std::ssize(_particles) < main.maxParticles; ++i)
        Emit();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren)
        return (_emitting && emission.rateOverTime > 0) || !_particles.empty();
    return std::ranges::any_of(GetNode().GetAllInChildren<ParticleSystem>(),
                               [](const ParticleSystem *system) { return system->IsAlive(false); });
}

int ParticleSystem::GetTriggerParticles(std::vector<Particle> &out) const {
    out.assign(_justLanded.begin(), _justLanded.end());
    return static_cast<int>(out.size());
}

void ParticleSystem::SetTriggerParticles(std::span<const Particle> changed) {
    for (const Particle &copy : changed)
        if (const auto found = std::ranges::find(_particles, copy.id, &Particle::id);
            found != _particles.end())
            *found = copy;
}

void ParticleSystem::OnFrame() {
    // A delta of 0.12 gives ceil(2.4) = 3 steps of 0.04; a delta of 0 gives none. A handler may
    // switch the system off, so that is asked before each step.
    const int steps = static_cast<int>(std::ceil(Time::Delta() / LONGEST_STEP));
    for (int step = 0; step < steps && IsActiveAndEnabled(); ++step)
        Step(Time::Delta() / static_cast<float>(steps));
}

void ParticleSystem::Step(float seconds) {
    _justLanded.clear();
    _justStruck.clear();
    for (Particle &particle : _particles) {
        if (!particle.landed)
            Fly(particle, seconds);
        particle.remainingLifetime -= seconds;
        // A particle that struck something in Fly has no lifetime left here, so it is not reported
        // as landed too.
        if (!particle.landed && particle.remainingLifetime > 0 && FlightLeft(particle) <= 0) {
            particle.landed = true;
            particle.velocity = {};
            _justLanded.push_back(particle);
        }
    }

    if (_emitting) {
        _emissionTime = std::min(_emissionTime + seconds, main.duration);
        _emitting = _emissionTime < main.duration;
        // Counting from the whole emission time keeps the fractions: at 10 a second, 0.25 s owe 2
        // and 0.35 s owe 3. A particle refused for lack of room is counted too, and so is skipped,
        // not delayed.
        for (const int due = static_cast<int>(emission.rateOverTime * _emissionTime);
             _emittedByRate < due; ++_emittedByRate)
            if (std::ssize(_particles) < main.maxParticles)
                Emit();
    }

    // Handlers come last: they may destroy anything.
    if (!_justLanded.empty())
        OnParticleTrigger.Raise();
    // Erasing after the landing event lets its handler remove a particle by writing back a copy
    // with no lifetime left.
    std::erase_if(_particles,
                  [](const Particle &particle) { return particle.remainingLifetime <= 0; });
    for (const Ref<Node> &struck : _justStruck)
        if (struck)
            OnParticleCollision.Raise(*struck);
}

void ParticleSystem::Emit() {
    Random &random = Random::Shared();
    const Vec2 up = GetNode().Up();
    const Vec2 spot = random.InsideUnitCircle() * shape.radius;

    Particle particle;
    particle.position =
        GetNode().Position() + Vec2{up.y, -up.x} * spot.x + up * (spot.y * shape.depthRatio);
    particle.velocity =
        up * random.Range(main.startSpeedMin, main.startSpeedMax) + velocityOverLifetime;
    particle.heading = particle.velocity == Vec2{} ? up : particle.velocity.Normalized();
    particle.startLifetime = particle.remainingLifetime = main.startLifetime;
    particle.id = _nextId++;
    _particles.push_back(particle);
}

/// Seconds until the particle lands or, if it never does, dies.
float ParticleSystem::FlightLeft(const Particle &particle) const {
    // With a lifetime of 2 and a land share of 0.75, this is the remaining lifetime less 0.5,
    // which reaches 0 after 1.5 s. Without a share nothing is subtracted.
    return particle.remainingLifetime -
           particle.startLifetime * (1 - trigger.landAtLifeShare.value_or(1));
}

void ParticleSystem::Fly(Particle &particle, float seconds) {
    const Vec2 from = particle.position;
    // The clamp stops it at the landing place: with 0.02 s of flight left, a step of 0.05 moves it
    // for 0.02 only. Step must therefore age the particle after this call, not before.
    particle.position += particle.velocity * Clamp(FlightLeft(particle), 0.0F, seconds);
    if (collision.collidesWith == LayerMask{})
        return;
    if (const auto hit =
            Physics::CircleCast(from, particle.position, collision.radius,
                                {collision.collidesWith, QueryFilter::Triggers::Ignore})) {
        particle.remainingLifetime = 0;
        _justStruck.emplace_back(&hit->collider->GetNode());
    }
}

void ParticleSystem::Draw(DrawList &list) {
    for (const Particle &particle : _particles) {
        // The share of life already spent: 0.5 s left of 2 gives 0.75.
        const float life = 1 - particle.remainingLifetime / particle.startLifetime;
        const Vec2 up = particle.heading * ValueOr1(look.sizeOverLifetime, life);
        list.AddSprite(particle.landed && look.landedSprite ? look.landedSprite : look.sprite,
                       {{up.y, -up.x}, up, particle.position},
                       look.color.WithAlpha(look.color.a * ValueOr1(look.alphaOverLifetime, life)));
    }
}

} // namespace lochos
