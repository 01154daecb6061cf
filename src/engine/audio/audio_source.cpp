/*
 * Works out in real time when a clip ends, and passes starts and stops on to the Mixer.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/time.h"

#include <limits>

namespace lochos {

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled())
        return;
    _playsUntil = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->Length();
    Mixer::Get().Play(*this);
}

void AudioSource::Stop() {
    // The exchange makes a second Stop do nothing until the next Play.
    if (std::exchange(_playsUntil, 0) > 0)
        Mixer::Get().Stop(*this);
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < _playsUntil; }

void AudioListener::OnEnable() { Mixer::Get().SetListener(GetNode()); }

} // namespace lochos
