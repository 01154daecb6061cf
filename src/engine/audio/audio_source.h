#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace lochos {

/// Plays one clip at a time, in real time. With no sound device it is silent but behaves the same.
/// Clips of over a minute are streamed, and only one of those is heard at a time.
class AudioSource : public Component {
public:
    /// These two are read by Play.
    const AudioClip *clip = nullptr;
    bool loop = false;
    /// From 0 to 1.
    float volume = 1;

    /// Heard from the node's side of the AudioListener: at full volume within `minDistance`,
    /// falling with the distance up to `maxDistance`, and with its square beyond.
    bool positional = false;
    float minDistance = 1;
    float maxDistance = 500;

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    /// Real time at which the clip ends.
    double _playsUntil = 0;
};

/// Marks the node from which positional sources are heard. The last one enabled counts.
class AudioListener : public Component {
public:
    void OnEnable() override;
};

} // namespace lochos
