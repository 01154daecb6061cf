/*
 * Plays clips through SDL_mixer. Ordinary voices are its channels, whose clips are decoded whole
 * and kept for the next time; STREAM is its single music track. A failure is logged as a warning
 * and the game goes on without that sound.
 */
#include "engine/audio/sound_device.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

#include <SDL.h>
#include <fmt/core.h>

namespace lochos {
namespace {

void WarnOf(std::string_view what) { Log::Warning(fmt::format("{}: {}", what, SDL_GetError())); }

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        WarnOf("Playing without sound");
        // SDL counts the starts of a subsystem, so only one that succeeded is undone.
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Channels are numbered from 0 to STREAM - 1, so a free one is never mistaken for the stream.
    Mix_AllocateChannels(STREAM);
    return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::~SoundDevice() {
    // Sounds must be freed before the mixer closes; the members' own destructors would come too
    // late.
    _stream.reset();
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundDevice::FreeVoice() const { return Mix_GroupAvailable(-1); }

void SoundDevice::SetLevel(int voice, float volume, float pan) {
    // SDL has few steps of volume, so the quiet end is reached with the finer steps of panning.
    const int steps = static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME));
    if (voice == STREAM) {
        Mix_VolumeMusic(steps);
        return;
    }
    // Steps are rounded up, so this is at most 1. A volume of 0.001 gives 1 step and a rest of
    // 0.128, or 32 of 255 per side.
    const float rest = steps == 0 ? 0 : volume * MIX_MAX_VOLUME / static_cast<float>(steps);
    const auto side = [rest](float away) {
        return static_cast<Uint8>(255 * rest * Clamp01(1 - away));
    };
    Mix_Volume(voice, steps);
    Mix_SetPanning(voice, side(pan), side(-pan));
}

void SoundDevice::Play(int voice, const AudioClip &clip, bool loop) {
    const int repeats = loop ? -1 : 0;
    bool playing = false;
    if (voice == STREAM) {
        _stream.reset(Mix_LoadMUS(clip.File().c_str()));
        playing = _stream && Mix_PlayMusic(_stream.get(), repeats) == 0;
    } else {
        // A failed load leaves the entry null, so the next Play tries again.
        auto &chunk = _decoded[&clip];
        if (!chunk)
            chunk.reset(Mix_LoadWAV(clip.File().c_str()));
        playing = chunk && Mix_PlayChannel(voice, chunk.get(), repeats) >= 0;
    }
    if (!playing)
        WarnOf("Cannot play " + clip.Name());
}

void SoundDevice::Stop(int voice) {
    // Freeing the music also halts it.
    if (voice == STREAM)
        _stream.reset();
    else
        Mix_HaltChannel(voice);
}

} // namespace lochos
