/*
 * Plays the sounds of one Type through a limited pool of audio sources. PlayClips and
 * PlayManagedClip borrow a set, from the pool or by cutting off a less important sound, and Start
 * hands it to the PlayClipsQueue routine. Managed sets are grouped by the id of the object that
 * asked, so that its sounds can be stopped together. ReturnBackSource takes a set off its list and
 * puts it back in the pool with its state cleared. Stopping fades the volume first and returns the
 * sets afterwards.
 */
#include "ui/sound/sound_channel.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "level/flow/game_manager.h"
#include "ui/sound/channel_volume.h"

#include <algorithm>

namespace lochos {
namespace {

constexpr float FX_MIN_DISTANCE = 7;
constexpr float FX_MAX_DISTANCE = 12;

bool ReportNoSource() {
    Log::Info("В пуле нет доступного сурса");
    return false;
}

} // namespace

/// One pooled source with what it is playing.
struct SoundChannel::AudioSourseSet : Object {
    /// Takes the volume settings, and follows them from the first call on.
    void FollowSettings(SoundType type) {
        const GameManager *game = GameManager::Instance();
        // Without a game manager the flag stays unset, so the next call tries again. Otherwise
        // exchange sets it and returns its old value, which keeps a reused set from subscribing
        // twice.
        if (!game || std::exchange(_following, true))
            return;
        AudioSettings &audio = game->GetSettings().audioSettings;
        auto &channel = ChannelVolume(audio, type);
        chanelVolume = channel.Value();
        generalVolume = audio.generalVolume.Value();
        channel.OnValueChanged.Add(this, &AudioSourseSet::OnVolumeChanged);
        audio.generalVolume.OnValueChanged.Add(this, &AudioSourseSet::OnGeneralVolumeChanged);
    }
    void OnVolumeChanged(float val) {
        chanelVolume = val;
        SetVolume();
    }
    void OnGeneralVolumeChanged(float val) {
        generalVolume = val;
        SetVolume();
    }
    // Four factors multiply: general 0.5, channel 0.8, clip 1 and request 0.5 give 0.2.
    void SetVolume() const {
        if (source)
            source->volume =
                generalVolume * chanelVolume * currentClipSet.volumeDempfer * volumeDempfer;
    }
    void Play(const ClipSet &clip) {
        // Stored before SetVolume, which reads the clip's own factor from it.
        currentClipSet = clip;
        source->clip = clip.Clip;
        source->loop = clip.Loop;
        source->GetNode().SetPosition(clip.Position);
        // Comes after the clip's position, so that a followed node overrides it.
        Follow();
        SetVolume();
        source->Play();
    }
    void Follow() const {
        if (PosToUpdate)
            source->GetNode().SetPosition(PosToUpdate->Position());
    }

    Ref<AudioSource> source;
    RoutineHandle routine;
    int priority = 0;
    /// Keeps its room from one sound to the next.
    std::vector<ClipSet> clipQueue;
    ClipSet currentClipSet;
    Ref<Node> PosToUpdate;
    float fadeStartVolume = 1;
    // Set by FadeOut and cleared by ReturnBackSource.
    bool needToStop = false;
    float volumeDempfer = 1;
    float chanelVolume = 1;
    float generalVolume = 1;

private:
    bool _following = false;
};

// AudioSourseSet is defined only in this file, so the destructor that deletes the sets has to be
// here.
SoundChannel::SoundChannel() = default;
SoundChannel::~SoundChannel() = default;

void SoundChannel::OnAwake() {
    for (int number = 1; number <= maxAudioSourceCount; ++number)
        poolSources.push_back(CreateNewSource(number));
}

SoundChannel::AudioSourseSet *SoundChannel::CreateNewSource(std::size_t number) {
    auto &source = GetNode().AddChild("Source" + std::to_string(number)).Add<AudioSource>();
    source.positional = Type == SoundType::FX;
    source.minDistance = FX_MIN_DISTANCE;
    source.maxDistance = FX_MAX_DISTANCE;

    // `_sets` owns the set; the pool and the used lists hold plain pointers to it, which stay
    // valid as `_sets` grows.
    AudioSourseSet &set = *_sets.emplace_back(std::make_unique<AudioSourseSet>());
    set.source = &source;
    return &set;
}

SoundChannel::AudioSourseSet *SoundChannel::TakeFreeSource() {
    if (poolSources.empty()) {
        const std::size_t lent = usedSources.size() + managedUsedSources.size();
        return std::cmp_less(lent, maxAudioSourceCount) ? CreateNewSource(lent) : nullptr;
    }
    // Returned sets join the back, so the one idle longest is taken.
    AudioSourseSet *set = poolSources.front();
    poolSources.erase(poolSources.begin());
    return set;
}

SoundChannel::AudioSourseSet *SoundChannel::GetSource() {
    AudioSourseSet *set = TakeFreeSource();
    if (set)
        usedSources.push_back(set);
    return set;
}

SoundChannel::AudioSourseSet *SoundChannel::GetManagedSource(ObjectId key, Node *parent) {
    if (!SetsOf(key))
        managedUsedSources.push_back({key, {}});
    AudioSourseSet *set = TakeFreeSource();
    if (set) {
        SetsOf(key)->push_back(set);
        set->PosToUpdate = parent;
    }
    return set;
}

SoundChannel::Sets *SoundChannel::SetsOf(ObjectId key) {
    const auto found = std::ranges::find(managedUsedSources, key, &KeyedSets::key);
    return found == managedUsedSources.end() ? nullptr : &found->sets;
}

SoundChannel::Sets SoundChannel::AllManagedSets() const {
    Sets all;
    for (const KeyedSets &entry : managedUsedSources)
        all.insert(all.end(), entry.sets.begin(), entry.sets.end());
    return all;
}

// Finds a set strictly below `priority`. For 5, plain sounds of 4, 2 and 2 yield the first 2.
// Managed sounds are considered when no plain one is lower, so a plain 4 goes before a managed 1.
// Null means that nothing may be cut off.
SoundChannel::AudioSourseSet *SoundChannel::LeastImportantBelow(int priority) const {
    AudioSourseSet *least = nullptr;
    const auto consider = [&](const Sets &sets) {
        for (AudioSourseSet *set : sets)
            if (set->priority < (least ? least->priority : priority))
                least = set;
    };
    consider(usedSources);
    if (!least)
        for (const KeyedSets &entry : managedUsedSources)
            consider(entry.sets);
    return least;
}

void SoundChannel::CutOff(AudioSourseSet &set) {
    ReturnBackSource(set);
    Log::Info("Был заменен источник звука с боле низким приоритетом");
}

// Call it for lent sets only: one already in the pool would be listed twice and could serve two
// sounds at once.
void SoundChannel::ReturnBackSource(AudioSourseSet &set) {
    if (std::erase(usedSources, &set) == 0)
        for (KeyedSets &entry : managedUsedSources)
            std::erase(entry.sets, &set);
    poolSources.push_back(&set);

    set.routine.Stop();
    set.priority = 0;
    set.clipQueue.clear();
    set.needToStop = false;
    set.PosToUpdate = nullptr;
    set.fadeStartVolume = 1;
    set.source->Stop();
}

void SoundChannel::ReturnBackManagedSources(ObjectId key) {
    const auto found = std::ranges::find(managedUsedSources, key, &KeyedSets::key);
    if (found == managedUsedSources.end())
        return;
    // Moved out first, because ReturnBackSource erases from the managed entries and would alter
    // the list being walked.
    const Sets sets = std::move(found->sets);
    managedUsedSources.erase(found);
    for (AudioSourseSet *set : sets)
        ReturnBackSource(*set);
}

bool SoundChannel::PlayClips(std::span<const ClipSet> clipsQueue, int priority, bool loop,
                             float volume) {
    AudioSourseSet *set = GetSource();
    if (!set) {
        // The candidate is the plain sound lent longest ago, and it must rank strictly lower: a
        // front of 3 refuses a request of 3 and yields to 4. After CutOff the pool has a set, so
        // the second GetSource succeeds.
        if (usedSources.empty() || usedSources.front()->priority >= priority)
            return ReportNoSource();
        CutOff(*usedSources.front());
        set = GetSource();
    }
    set->clipQueue.assign(clipsQueue.begin(), clipsQueue.end());
    Start(*set, priority, loop, volume, 0.5F);
    return true;
}

// `key` must not be null, as its id is read at once. With a null `parent` the sound stays where
// the clip puts it.
bool SoundChannel::PlayManagedClip(const Object *key, Node *parent, const ClipSet &clip,
                                   int priority, float volume, float updateDeltaTime) {
    AudioSourseSet *set = GetManagedSource(key->Id(), parent);
    if (!set) {
        AudioSourseSet *victim = LeastImportantBelow(priority);
        if (!victim)
            return ReportNoSource();
        CutOff(*victim);
        set = GetManagedSource(key->Id(), parent);
    }
    set->clipQueue = {clip};
    Start(*set, priority, false, volume, updateDeltaTime);
    return true;
}

void SoundChannel::Start(AudioSourseSet &set, int priority, bool loop, float volume,
                         float updateDeltaTime) {
    // The routine comes last, as its first Play already needs the volume factors.
    set.priority = priority;
    set.volumeDempfer = volume;
    set.FollowSettings(Type);
    set.routine = StartRoutine(PlayClipsQueue(&set, loop, updateDeltaTime));
}

Routine SoundChannel::PlayClipsQueue(AudioSourseSet *src, bool loop, float updateDeltaTime) {
    // Remembered at the start: PosToUpdate turns null once its node is gone, and the sound must
    // not then count as one that never followed.
    const bool follows = src->PosToUpdate != nullptr;
    for (std::size_t next = 0; next < src->clipQueue.size();) {
        const ClipSet clip = src->clipQueue[next];
        src->Play(clip);
        // The source repeats this clip by itself, so the routine ends here and the set stays lent
        // until it is stopped or cut off.
        if (clip.Loop && !follows)
            co_return;

        // With three clips, `loop` goes 0, 1, 2, 0; otherwise `next` reaches 3 and the queue ends.
        next = loop ? (next + 1) % src->clipQueue.size() : next + 1;
        if (!follows)
            co_await WaitRealSeconds(clip.Clip ? clip.Clip->Length() : 0);
        // A sound whose maker is gone would otherwise loop for ever where he last stood.
        while (src->PosToUpdate && src->source->IsPlaying()) {
            src->Follow();
            co_await WaitRealSeconds(updateDeltaTime);
        }
    }
    ReturnBackSource(*src);
}

// Takes the sets by value, as the routine outlives the call. It lowers volumes and marks sets;
// returning them is left to the callers.
Routine SoundChannel::FadeOut(Sets sets, float fade) {
    for (AudioSourseSet *set : sets) {
        set->needToStop = true;
        set->fadeStartVolume = set->source->volume;
    }
    // The fall is linear in real time: from 0.8 over 2 seconds, 1.5 seconds left give 0.6. A fade
    // of 0 skips the loop, and with it the division.
    for (float left = fade; left > 0;) {
        // A set that has been lent again meanwhile is no longer marked.
        for (AudioSourseSet *set : sets)
            if (set->needToStop)
                set->source->volume = set->fadeStartVolume * left / fade;
        left -= Time::RealDelta();
        co_await NextFrame();
    }
}

void SoundChannel::StopPlayingManagedClips(const Object *key, float fade) {
    // StopKey dereferences the entry, so an unknown key ends here. The id is passed on instead of
    // the pointer, so the object may be destroyed during the fade.
    if (SetsOf(key->Id()))
        StartRoutine(StopKey(key->Id(), fade));
}

Routine SoundChannel::StopKey(ObjectId key, float fade) {
    Routine fading = FadeOut(*SetsOf(key), fade);
    co_await std::move(fading);
    // Does nothing if the entry was removed during the fade.
    ReturnBackManagedSources(key);
}

void SoundChannel::StopPlayingAll(float fade) { StartRoutine(StopAll(fade)); }

Routine SoundChannel::StopAll(float fade) {
    Sets sets = AllManagedSets();
    sets.insert(sets.end(), usedSources.begin(), usedSources.end());
    Routine fading = FadeOut(std::move(sets), fade);
    co_await std::move(fading);

    // Read again after the fade, since the list may have changed, and copied because
    // ReturnBackSource erases from it. Plain sounds begun meanwhile are not marked and play on.
    sets = usedSources;
    for (AudioSourseSet *set : sets)
        if (set->needToStop && set->source->IsPlaying())
            ReturnBackSource(*set);
    // Each call erases the front entry, so the loop ends.
    while (!managedUsedSources.empty())
        ReturnBackManagedSources(managedUsedSources.front().key);
}

} // namespace lochos
