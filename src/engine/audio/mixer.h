#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/app_static.h"
#include "engine/core/event.h"

#include <map>
#include <memory>
#include <string>

namespace lochos {

class SoundDevice;

/// Keeps the clips, and makes the sound device follow the audio sources.
class Mixer : public AppPart<Mixer> {
public:
    /// Opens the sound device when `audible`, and stays silent if there is none.
    Mixer(const std::filesystem::path &folder, bool audible);
    ~Mixer();

    /// Raised whenever a source starts its clip.
    Event<const AudioSource &> OnPlay;

    const AudioClip *FindClip(std::string_view name);
    void SetListener(Node &listener);
    void Play(const AudioSource &source);
    void Stop(const AudioSource &source);
    /// Passes on each source's volume and place. The App calls it once a frame.
    void Update();

    /// How loud a source is and from which side it comes, from -1 (left) to 1 (right).
    struct Level {
        float volume;
        float pan;
    };
    Level LevelOf(const AudioSource &source) const;

private:
    struct ClipEntry {
        std::filesystem::path file;
        std::unique_ptr<AudioClip> clip;
    };

    std::map<std::string, ClipEntry, std::less<>> _clips;
    Ref<Node> _listener;
    std::unique_ptr<SoundDevice> _device;
    /// Who plays on each of the device's voices.
    std::vector<Ref<const AudioSource>> _voices;
};

} // namespace lochos
