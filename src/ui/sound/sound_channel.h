#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lochos {

class AudioClip;
class AudioSource;

/// The kinds of sound, each with a channel and a volume setting of its own.
enum class SoundType { MUSIC, UI, FX };

/// A pool of audio sources that are lent to sounds. A managed sound belongs to a key, by which it
/// is stopped, and follows a node. When the pool is empty, a sound may cut off a lesser one.
/// All of it runs in real time.
class SoundChannel final : public Component {
public:
    /// One clip to play.
    struct ClipSet {
        ClipSet(const AudioClip *clip = nullptr, bool loop = false, float volume = 1, Vec2 pos = {})
            : volumeDempfer(volume), Clip(clip), Loop(loop), Position(pos) {}

        float volumeDempfer;
        const AudioClip *Clip;
        /// Repeats until it is stopped, so nothing queued after it plays.
        bool Loop;
        Vec2 Position;
    };

    SoundChannel();
    ~SoundChannel() override;

    int maxAudioSourceCount = 3;
    SoundType Type = SoundType::MUSIC;

    // These two answer false when no source could be had.
    bool PlayClips(std::span<const ClipSet> clipsQueue, int priority = 0, bool loop = false,
                   float volume = 1);
    bool PlayManagedClip(const Object *key, Node *parent, const ClipSet &clip, int priority = 0,
                         float volume = 1, float updateDeltaTime = 0.5F);

    /// When the fade is over, whatever the key has then is stopped.
    void StopPlayingManagedClips(const Object *key, float fade = 0);
    /// Unmanaged sounds that start during the fade play on.
    void StopPlayingAll(float fade = 0);

    void OnAwake() override;

private:
    struct AudioSourseSet;
    using Sets = std::vector<AudioSourseSet *>;
    struct KeyedSets {
        ObjectId key;
        Sets sets;
    };

    AudioSourseSet *CreateNewSource(std::size_t number);
    /// From the pool, or a new one while there is room; else null.
    AudioSourseSet *TakeFreeSource();
    AudioSourseSet *GetSource();
    AudioSourseSet *GetManagedSource(ObjectId key, Node *parent);
    /// The sound that a managed one of this priority may cut off, or null.
    AudioSourseSet *LeastImportantBelow(int priority) const;
    void CutOff(AudioSourseSet &set);
    void ReturnBackSource(AudioSourseSet &set);
    void ReturnBackManagedSources(ObjectId key);
    Sets *SetsOf(ObjectId key);
    Sets AllManagedSets() const;

    void Start(AudioSourseSet &set, int priority, bool loop, float volume, float updateDeltaTime);
    Routine PlayClipsQueue(AudioSourseSet *src, bool loop, float updateDeltaTime);
    static Routine FadeOut(Sets sets, float fade);
    Routine StopKey(ObjectId key, float fade);
    Routine StopAll(float fade);

    std::vector<std::unique_ptr<AudioSourseSet>> _sets;
    // Every set is in exactly one of these, in the order lent or returned. They keep their room,
    // so that a sound takes nothing from the heap.
    Sets poolSources;
    Sets usedSources;
    std::vector<KeyedSets> managedUsedSources;
};

} // namespace lochos
