/*
 * Wears a thing down blow by blow and makes its node a wreck when durability runs out. OnStart
 * checks the limits, finds the renderer and shows the wear so far; TakeDamage then lowers
 * durability until it calls BreakDown, which others may also call directly. The flag `alive`, set
 * in OnStart, lets the break run only once.
 */
#include "battle/terrain/durabilityable.h"

#include "data/wrappers/gps_wrapper.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

#include <stdexcept>

namespace lochos {

void Durabilityable::OnStart() {
    alive = true;
    renderer = &GetNode().Require<SpriteRenderer>();
    if (maximumDurability < durability)
        throw std::logic_error("maximumDurability должно быть больше или равно durability");
    if (maximumDurability == 0)
        throw std::logic_error("maximumDurability должно быть больше 0");

    ShowWear();
    if (durability <= 0)
        BreakDown();
}

void Durabilityable::ShowWear() {
    if (!renderer || durabilitySprites.empty())
        return;
    const auto mostWorn = static_cast<float>(durabilitySprites.size() - 1);
    // Full durability gives index 0. With 5 sprites and 30 of 100 left, the blend from 4 to 0
    // gives 2.8, so index 3.
    const int index = RoundToInt(Lerp(mostWorn, 0.0F, durability / maximumDurability));
    renderer->SetSprite(durabilitySprites[index]);
}

bool Durabilityable::TakeDamage(float damage) {
    if (damage <= 0 || durability <= 0)
        return false;
    // With a resistance of 0.25, a blow of 40 takes 30.
    durability -= (1 - resistance) * damage;
    if (durability > 0) {
        ShowWear();
        return false;
    }
    BreakDown();
    return true;
}

void Durabilityable::BreakDown() {
    if (!alive)
        return;
    // Cleared before the event is raised, so that a listener who calls BreakDown in turn, as
    // BreakOnCollision does, ends at the check above.
    alive = false;
    OnBreak.Raise();
    OnBreak.Clear();
    durability = 0;
    Destroy();

    const float turn =
        brokenRrotation + Random::Shared().Range(-brokenRotationRange, brokenRotationRange);
    GetNode().SetLocalRotation(GetNode().LocalRotation() + turn);
    renderer->SetSprite(brokenSprite);

    for (const std::string_view achievement :
         {GPSConstants::achievement_the_destroyer_i, GPSConstants::achievement_the_destroyer_ii,
          GPSConstants::achievement_the_destroyer_iii})
        GPSWrapper::Achivement::IncrementProgressWithDelay(achievement, 1);
}

} // namespace lochos
