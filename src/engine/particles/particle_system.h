#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/layers.h"

#include <optional>
#include <span>
#include <vector>

namespace lochos {

/// One missile of a volley, in world space.
struct Particle {
    Vec2 position;
    /// Exactly zero once it has landed.
    Vec2 velocity;
    float startLifetime = 0;
    /// At or below zero the particle is gone.
    float remainingLifetime = 0;
    /// The way it points: a unit vector, kept when it lands.
    Vec2 heading{0, 1};
    bool landed = false;
    /// Tells it from the others of its system.
    int id = 0;
};

/// Emits, moves and draws a volley of sprites, in game time. Particles leave along the node's up
/// axis and no longer follow the node. The settings are plain fields, to be changed at any time.
/// It waits for Play, and starts on SortingLayer::Missile.
class ParticleSystem final : public Drawable {
public:
    struct Main {
        /// Seconds for which it emits.
        float duration = 1;
        float startLifetime = 1;
        /// Each particle's speed is drawn between the two.
        float startSpeedMin = 0;
        float startSpeedMax = 0;
        /// No more than this many live at once.
        int maxParticles = 1000;
    };
    struct Emission {
        /// Particles a second: rate × duration in all, rounded down.
        float rateOverTime = 0;
        /// Particles at the moment of Play.
        int burst = 0;
    };
    /// Where particles start: an ellipse around the node.
    struct Shape {
        /// Half its width, across the node's up axis.
        float radius = 0;
        /// Its depth as a share of its width: 1 is a disc, 0 a line.
        float depthRatio = 1;
    };
    /// The ground, as a trigger.
    struct Trigger {
        /// The share of its life after which a particle stops dead; by default it never does.
        std::optional<float> landAtLifeShare;
        /// How wide a landing particle strikes; for the handler of OnParticleTrigger.
        float radiusScale = 0.25F;
    };
    /// A flying particle that meets a solid collider of these layers is reported and removed.
    struct Collision {
        LayerMask collidesWith{};
        float radius = 0.1F;
    };
    struct Look {
        /// Drawn pointing along the heading.
        Sprite sprite;
        /// Replaces it after landing, when set.
        Sprite landedSprite;
        Color color;
        /// Over the share of life, 0..1; a curve without keys counts as 1.
        Curve sizeOverLifetime;
        Curve alphaOverLifetime;
    };

    Main main;
    Emission emission;
    Shape shape;
    /// Added to each particle's start velocity, in world space.
    Vec2 velocityOverLifetime;
    Trigger trigger;
    Collision collision;
    Look look;

    /// Some particles have just landed, within 0.05 s of their time: see GetTriggerParticles. Each
    /// is reported once.
    Event<> OnParticleTrigger;
    /// A particle has struck a collider on this node.
    Event<Node &> OnParticleCollision;

    ParticleSystem() { SetSortingLayer(SortingLayer::Missile); }

    /// Starts emitting, from the beginning; the systems below its node too, when asked.
    void Play(bool withChildren = true);
    /// Whether it has particles or will emit more; or one of the systems below it, when asked.
    bool IsAlive(bool withChildren = true) const;
    std::span<const Particle> Particles() const { return _particles; }

    /// For the handler of OnParticleTrigger: replaces `out` with copies of the particles that have
    /// just landed, and returns their number.
    int GetTriggerParticles(std::vector<Particle> &out) const;
    /// Writes changed copies back.
    void SetTriggerParticles(std::span<const Particle> changed);

    void Draw(DrawList &list) override;

    void OnFrame() override;

private:
    void Step(float seconds);
    void Emit();
    float FlightLeft(const Particle &particle) const;
    void Fly(Particle &particle, float seconds);

    std::vector<Particle> _particles;
    std::vector<Particle> _justLanded;
    std::vector<Ref<Node>> _justStruck;
    bool _emitting = false;
    float _emissionTime = 0;
    int _emittedByRate = 0;
    int _nextId = 0;
};

} // namespace lochos
