#pragma once

#include <vector>

namespace lochos {

class AudioClip;

/// Every clip that the game plays, by the name of its file in assets/audio.
struct SOSoundContainer {
    using Clip = const AudioClip *;
    /// The files `<name>_1`, `<name>_2` and so on, of which callers pick one.
    using Variants = std::vector<Clip>;

    struct MusicAudioClips {
        Clip musicMainMenu, musicLevel, musicMarket, musicGameOver;
    };
    struct FXAudioClips {
        Clip bonfireMainMenu, sharpingSwordMainMenu;
        Variants takeDamage, takeHit, blockHit, missHit;
        Clip charge, death;
        Variants walkGrass, walkDirt, walkWater;
        Clip deathScreen, deathScreenWind;
    };
    struct UIAudioClips {
        Clip buttonClick, sliderValChanged, windowOpen, windowClosed, tabChanged, coins, equipmant;
    };

    /// Throws when a clip is missing.
    static SOSoundContainer Load();

    const MusicAudioClips &Music() const { return music; }
    const FXAudioClips &FX() const { return fx; }
    const UIAudioClips &UI() const { return ui; }

    MusicAudioClips music{};
    FXAudioClips fx{};
    UIAudioClips ui{};
};

} // namespace lochos
