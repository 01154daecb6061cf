#include "content/skills/volleys.h"

#include "battle/layers.h"
#include "battle/skills/arrows_valley.h"
#include "battle/skills/pilums_volley.h"
#include "engine/scene/node.h"

namespace lochos {
namespace {

/// A second and a half in the air, and the rest in the ground. The warning shots must outlast the
/// delay of the real volley.
constexpr float ARROW_LIFETIME = 3.75F;
constexpr float WARNING_SECONDS = 0.5F;
constexpr float WARNING_ARROWS = 10;

ParticleSystem &AddArrows(Node &node) {
    constexpr float LANDING = ArrowsValley::FLIGHT_SHARE;
    auto &arrows = node.Add<ParticleSystem>();
    arrows.main.startLifetime = ARROW_LIFETIME;
    arrows.main.startSpeedMin = arrows.main.startSpeedMax = ArrowsValley::SPEED;
    arrows.main.maxParticles = 200;
    arrows.shape.depthRatio = 0.3F;
    arrows.trigger.landAtLifeShare = LANDING;
    arrows.look.sprite = Sprite::Find("missiles/arrow");
    arrows.look.landedSprite = Sprite::Find("missiles/arrow_stuck");
    // Seen from above, an arrow is largest at the top of its arc.
    arrows.look.sizeOverLifetime = {{0, 1.5F}, {LANDING / 2, 2.2F}, {LANDING, 1.5F}};
    arrows.look.alphaOverLifetime = {{0, 0}, {0.04F, 1}, {0.9F, 1}, {1, 0}};
    return arrows;
}

} // namespace

void BuildArrowVolley(Node &node) {
    AddArrows(node);

    ParticleSystem &warning = AddArrows(node.AddChild("WarningValley"));
    warning.look.color = Color::Hex(0xFF5030);
    warning.main.duration = WARNING_SECONDS;
    warning.emission.rateOverTime = WARNING_ARROWS / WARNING_SECONDS;

    Node &endPoint = node.AddChild("EndPoint");
    endPoint.SetLocalPosition(
        {0, ArrowsValley::SPEED * ARROW_LIFETIME * ArrowsValley::FLIGHT_SHARE});

    auto &volley = node.Add<ArrowsValley>();
    volley.endPoint = &endPoint;
    volley.raycastTargetLayers = Layers::UNITS;
}

void BuildPilumVolley(Node &node) {
    auto &pilums = node.Add<ParticleSystem>();
    // All leave at once; the throw lowers the maximum to their number.
    pilums.emission.burst = pilums.main.maxParticles;
    pilums.shape.depthRatio = 0.25F;
    pilums.collision.collidesWith = Layers::UNITS.With(Layers::WALL);
    pilums.look.sprite = Sprite::Find("missiles/pilum");
    pilums.look.sizeOverLifetime = {{0, 1}, {0.3F, 1.25F}, {0.6F, 1.25F}, {1, 0.9F}};
    pilums.look.alphaOverLifetime = {{0.88F, 1}, {1, 0}};

    node.Add<PilumsVolley>().pSys = &pilums;
}

} // namespace lochos
