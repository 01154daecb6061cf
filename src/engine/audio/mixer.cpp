/*
 * Turns what the audio sources ask for into voices of the sound device. Play gives a source a
 * voice, Update refreshes the levels while it plays, and Stop finds the voice again by its source.
 * With no device the clips can still be found and OnPlay is still raised.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_device.h"
#include "engine/scene/node.h"

namespace lochos {
namespace {

/// Longer clips are streamed: decoded whole they would take tens of megabytes and stall a frame.
constexpr float LONGEST_DECODED = 60;
/// Even the furthest sound is heard a little in both ears.
constexpr float WIDEST_PAN = 0.7F;

} // namespace

Mixer::Mixer(const std::filesystem::path &folder, bool audible)
    : _device(audible ? SoundDevice::Open() : nullptr),
      _voices(_device ? SoundDevice::VOICE_COUNT : 0) {
    // With an error code, a folder that cannot be opened gives no clips instead of an exception.
    std::error_code none;
    for (const auto &entry : std::filesystem::directory_iterator(folder, none))
        if (entry.path().extension() == ".ogg")
            _clips[entry.path().stem()].file = entry.path();
}

Mixer::~Mixer() = default;

const AudioClip *Mixer::FindClip(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end())
        return nullptr;
    ClipEntry &entry = found->second;
    // Made on first request, as this reads the file. The clip then keeps its address, by which the
    // device finds its decoded sound.
    if (!entry.clip)
        entry.clip = std::make_unique<AudioClip>(entry.file);
    return entry.clip.get();
}

void Mixer::SetListener(Node &listener) { _listener = &listener; }

void Mixer::Play(const AudioSource &source) {
    OnPlay.Raise(source);
    if (!_device)
        return;
    // A long clip takes the stream even from another source; a short one is dropped when no voice
    // is free.
    const int voice =
        source.clip->Length() > LONGEST_DECODED ? SoundDevice::STREAM : _device->FreeVoice();
    if (voice < 0)
        return;
    // Replaces the voice's former source, whose Stop then no longer touches this voice.
    _voices[voice] = &source;
    const Level level = LevelOf(source);
    _device->SetLevel(voice, level.volume, level.pan);
    _device->Play(voice, *source.clip, source.loop);
}

void Mixer::Stop(const AudioSource &source) {
    for (int voice = 0; voice < std::ssize(_voices); ++voice) {
        if (_voices[voice] == &source) {
            _device->Stop(voice);
            _voices[voice] = nullptr;
        }
    }
}

void Mixer::Update() {
    for (int voice = 0; voice < std::ssize(_voices); ++voice) {
        if (const AudioSource *source = _voices[voice]; source && source->IsPlaying()) {
            const Level level = LevelOf(*source);
            _device->SetLevel(voice, level.volume, level.pan);
        }
    }
}

Mixer::Level Mixer::LevelOf(const AudioSource &source) const {
    const float volume = Clamp01(source.volume);
    if (!source.positional || !_listener)
        return {volume, 0};

    const Vec2 offset = source.GetNode().Position() - _listener->Position();
    const auto falloff = [distance = offset.Length()](float from) {
        return distance > from ? from / distance : 1;
    };
    // With distances 1 and 500, a source 10 away has a tenth of its volume; at 1000 it has 1/1000
    // times 1/2. An x offset of 250 gives a pan of 0.25.
    return {volume * falloff(source.minDistance) * falloff(source.maxDistance),
            std::clamp(offset.x / (2 * source.maxDistance), -WIDEST_PAN, WIDEST_PAN)};
}

} // namespace lochos
