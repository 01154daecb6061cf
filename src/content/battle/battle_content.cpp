#include "content/battle/battle_content.h"

#include "battle/layers.h"
#include "content/battle/battle_tuning.h"
#include "content/battle/soldiers.h"
#include "content/battle/squads.h"
#include "engine/physics/physics.h"
#include "engine/storage/resources.h"
#include "engine/storage/tuning.h"

namespace lochos {

namespace {

constexpr std::string_view TUNING_PATH = "Tuning/Battle";

void SetCollisionMatrix() {
    using namespace Layers;
    // Zones, triggers and breakable things are on the default layer.
    const LayerMask field = OBSTACLES.With(DEFAULT);
    for (int i = 0; i < LAYER_COUNT; ++i)
        Physics::SetCollisionMask(static_cast<Layer>(i), {});
    for (const Layer layer : {ALLY, ENEMY, NEUTRAL})
        Physics::SetCollisionMask(layer, field.With(STANDING_UNITS));
    // The standing step over the fallen, so a charge runs on and throws men through their ranks.
    for (const Layer layer : {FALLEN_ALLY, FALLEN_ENEMY, FALLEN_NEUTRAL})
        Physics::SetCollisionMask(layer, field.With(FALLEN_UNITS));
    Physics::SetLayersCollide(DEFAULT, DEFAULT, true);
}

} // namespace

const BattleTuning &BattleTuning::Get() {
    return Resources::Get().LoadAsset<BattleTuning>(TUNING_PATH);
}

void RegisterBattle() {
    Resources::Get().RegisterAsset(TUNING_PATH, LoadTuning<BattleTuning>("battle"));
    SetCollisionMatrix();
    RegisterSoldiers();
    RegisterSquads();
}

} // namespace lochos
