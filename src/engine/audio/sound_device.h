#pragma once

#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>

namespace lochos {

/// SDL's mixer as a row of voices, of which the last streams its clip from the file.
class SoundDevice {
public:
    static constexpr int VOICE_COUNT = 65;
    static constexpr int STREAM = VOICE_COUNT - 1;

    /// Null when the machine has no sound device.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(const SoundDevice &) = delete;
    SoundDevice &operator=(const SoundDevice &) = delete;
    ~SoundDevice();

    /// A voice that plays nothing, or -1.
    int FreeVoice() const;
    /// `pan` runs from -1 (left) to 1 (right); the stream has none.
    void SetLevel(int voice, float volume, float pan);
    void Play(int voice, const AudioClip &clip, bool loop);
    void Stop(int voice);

private:
    SoundDevice() = default;

    struct Free {
        void operator()(Mix_Chunk *chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music *music) const { Mix_FreeMusic(music); }
    };

    std::unordered_map<const AudioClip *, std::unique_ptr<Mix_Chunk, Free>> _decoded;
    std::unique_ptr<Mix_Music, Free> _stream;
};

} // namespace lochos
