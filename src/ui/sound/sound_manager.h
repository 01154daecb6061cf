#pragma once

#include "ui/sound/sound_channel.h"
#include "ui/sound/sound_container.h"

#include <array>

namespace lochos {

/// The one door to the game's sound. The first to wake outlives its scene; later ones go.
class SoundManager final : public Component {
public:
    using SoundType = lochos::SoundType;
    using ClipSet = SoundChannel::ClipSet;

    static SoundManager *Instance() { return _instance; }
    /// Plays an interface clip once, if there is a manager:
    /// `SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::coins)`.
    static void PlayUi(SOSoundContainer::Clip SOSoundContainer::UIAudioClips::*clip);

    const SOSoundContainer *soundClipsContainer = nullptr;
    /// In the order of SoundType, on children of the manager's node.
    std::array<Ref<SoundChannel>, 3> channels;

    const SOSoundContainer &SoundClipsContainer() const { return *soundClipsContainer; }

    /// Plays the clips one after another on one source; `loop` repeats the whole list.
    bool PlaySound(const std::vector<ClipSet> &clipsQueue, SoundType type, int priority = 0,
                   bool loop = false, float volumeDempfer = 1) {
        return Channel(type).PlayClips(clipsQueue, priority, loop, volumeDempfer);
    }
    bool PlaySound(const ClipSet &clipSet, SoundType type, int priority = 0) {
        return Channel(type).PlayClips(std::span(&clipSet, 1), priority);
    }
    /// Plays a clip that belongs to `key` and moves to `parent` every `updateDeltaTime` seconds.
    bool PlayManagedSound(const Object *key, Node *parent, const ClipSet &clipSet, SoundType type,
                          int priority = 0, float volumeDempfer = 1, float updateDeltaTime = 0.5F) {
        return Channel(type).PlayManagedClip(key, parent, clipSet, priority, volumeDempfer,
                                             updateDeltaTime);
    }
    void StopPlayingManagedSound(const Object *key, SoundType type, float fade = 0) {
        Channel(type).StopPlayingManagedClips(key, fade);
    }
    void StopPlayingChannel(SoundType type, float fade = 0) { Channel(type).StopPlayingAll(fade); }

    void OnAwake() override;

private:
    SoundChannel &Channel(SoundType type) const {
        return *channels[static_cast<std::size_t>(type)];
    }

    static inline Ref<SoundManager> _instance;

    /// The clip, and the frame.
    std::pair<SOSoundContainer::Clip, std::uint64_t> _lastUiRequest;
};

} // namespace lochos
