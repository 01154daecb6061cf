#pragma once

#include "data/settings/settings.h"
#include "ui/sound/sound_channel.h"

namespace lochos {

/// The setting that governs one kind of sound.
inline AudioSettings::CalledValue &ChannelVolume(AudioSettings &audio, SoundType type) {
    return type == SoundType::MUSIC ? audio.musicVolume
           : type == SoundType::UI  ? audio.uiVolume
                                    : audio.fxVolume;
}

} // namespace lochos
