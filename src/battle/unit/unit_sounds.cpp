/*
 * Plays a soldier's blow sounds and his looping footsteps, each after a random delay. Blows are
 * fired and forgotten, while steps are tied to the soldier and have to be stopped, so their
 * waiting routines are kept in _pendingSteps and _stepsHeard notes whether a loop has started.
 * Both kinds do nothing without a SoundManager.
 */
#include "battle/unit/unit.h"

#include "battle/stats/terrain_modifier.h"
#include "engine/core/random.h"
#include "ui/sound/sound_manager.h"

#include <algorithm>
#include <utility>

namespace lochos {

namespace {

constexpr float CLIP_VOLUME = 0.2F;
/// Sounds start after up to so many seconds, so that a squad's do not fall together.
constexpr float BLOW_DELAY = 0.2F;
constexpr float STEPS_DELAY = 0.4F;
constexpr float STEPS_VOLUME = 0.3F;
constexpr float STEPS_FADE = 0.2F;
/// One soldier in so many is heard walking.
constexpr int STEPS_EVERY = 3;

} // namespace

const AudioClip *Unit::PickClip(Sound sound) {
    const SoundManager *manager = SoundManager::Instance();
    if (!manager)
        return nullptr;
    const auto &fx = manager->SoundClipsContainer().FX();
    // Indexed by the value of Sound, so the order here has to follow that enum.
    const std::array sets{&fx.takeDamage, &fx.takeHit,  &fx.blockHit, &fx.missHit,
                          &fx.walkGrass,  &fx.walkDirt, &fx.walkWater};
    const auto &clips = *sets[static_cast<std::size_t>(sound)];
    return clips.empty() ? nullptr : Random::Shared().Pick(clips);
}

void Unit::PlayBlowSound(Sound sound) {
    if (SoundManager::Instance())
        StartRoutine(PlaySoundEffectWithDelay(sound, Position()));
}

// The position is taken when the blow falls, so the sound stays there even if he moves during the
// wait. PickClip gives null if the manager has gone by then, which guards the call on it.
Routine Unit::PlaySoundEffectWithDelay(Sound sound, Vec2 position) {
    co_await WaitSeconds(Random::Shared().Value() * BLOW_DELAY);
    if (const AudioClip *clip = PickClip(sound))
        SoundManager::Instance()->PlaySound({clip, false, CLIP_VOLUME, position}, SoundType::FX);
}

void Unit::PlayRanningSound() {
    if (!SoundManager::Instance())
        return;
    // Old steps end first, so that a change of ground never leaves the former loop running under
    // the new one.
    StopRanningSound();
    // Sibling indices 0, 3, 6 and so on are heard.
    if (!running || !IsActiveAndEnabled() || GetNode().SiblingIndex() % STEPS_EVERY != 0)
        return;

    using Ground = SOTerrainStatsModifier::Type;
    const auto standsIn = [this](Ground ground) {
        return std::ranges::count(terrainStatsModifyers, ground,
                                  &SOTerrainStatsModifier::terrainType) > 0;
    };
    // Water and dirt together start both loops, water alone only wading, and grass is heard when
    // he stands in neither.
    auto &[wading, treading] = _pendingSteps;
    if (standsIn(Ground::WATER))
        wading = StartRoutine(PlayManagedSoundEffectWithDelay(Sound::walkWater));
    if (standsIn(Ground::DIRT))
        treading = StartRoutine(PlayManagedSoundEffectWithDelay(Sound::walkDirt));
    else if (!standsIn(Ground::WATER))
        treading = StartRoutine(PlayManagedSoundEffectWithDelay(Sound::walkGrass));
}

void Unit::StopRanningSound() {
    // A loop that started after he had halted would never be stopped.
    for (RoutineHandle &pending : _pendingSteps)
        pending.Stop();
    // The flag is cleared as it is read, so a second call asks for no further fade.
    if (std::exchange(_stepsHeard, false) && SoundManager::Instance())
        SoundManager::Instance()->StopPlayingManagedSound(this, SoundType::FX, STEPS_FADE);
}

Routine Unit::PlayManagedSoundEffectWithDelay(Sound sound) {
    co_await WaitSeconds(Random::Shared().Value() * STEPS_DELAY);
    // Two loops share this flag, so it is or-ed: one that fails to start must not hide the other
    // from StopRanningSound.
    if (const AudioClip *clip = PickClip(sound))
        _stepsHeard |= SoundManager::Instance()->PlayManagedSound(
            this, &GetNode(), {clip, true, CLIP_VOLUME}, SoundType::FX, 0, STEPS_VOLUME);
}

} // namespace lochos
