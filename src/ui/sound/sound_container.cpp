#include "ui/sound/sound_container.h"

#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

namespace lochos {
namespace {

SOSoundContainer::Clip One(std::string_view name) { return &AudioClip::Load(name); }

SOSoundContainer::Variants All(std::string_view name) {
    SOSoundContainer::Variants clips{One(fmt::format("{}_1", name))};
    while (const AudioClip *next = AudioClip::Find(fmt::format("{}_{}", name, clips.size() + 1)))
        clips.push_back(next);
    return clips;
}

} // namespace

SOSoundContainer SOSoundContainer::Load() {
    return {.music = {.musicMainMenu = One("musicMainMenu"),
                      .musicLevel = One("musicLevel"),
                      .musicMarket = One("musicMarket"),
                      .musicGameOver = One("musicGameOver")},
            .fx = {.bonfireMainMenu = One("bonfireMainMenu"),
                   .sharpingSwordMainMenu = One("sharpingSwordMainMenu"),
                   .takeDamage = All("takeDamage"),
                   .takeHit = All("takeHit"),
                   .blockHit = All("blockHit"),
                   .missHit = All("missHit"),
                   .charge = One("charge"),
                   .death = One("death"),
                   .walkGrass = All("walkGrass"),
                   .walkDirt = All("walkDirt"),
                   .walkWater = All("walkWater"),
                   .deathScreen = One("deathScreen"),
                   .deathScreenWind = One("deathScreenWind")},
            .ui = {.buttonClick = One("buttonClick"),
                   .sliderValChanged = One("sliderValChanged"),
                   .windowOpen = One("windowOpen"),
                   .windowClosed = One("windowClosed"),
                   .tabChanged = One("tabChanged"),
                   .coins = One("coins"),
                   .equipmant = One("equipmant")}};
}

} // namespace lochos
