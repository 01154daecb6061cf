#include "ui/sound/volume_controls.h"

#include "data/settings/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "level/flow/game_manager.h"
#include "ui/sound/channel_volume.h"

namespace lochos {

void VolumeController::OnStart() {
    if (const GameManager *game = GameManager::Instance()) {
        AudioSettings &audio = game->GetSettings().audioSettings;
        audio.generalVolume.OnValueChanged.Add(this, &VolumeController::SetVolume);
        ChannelVolume(audio, type).OnValueChanged.Add(this, &VolumeController::SetVolume);
        SetVolume();
    }
}

void VolumeController::SetVolume() const {
    AudioSettings &audio = GameManager::Instance()->GetSettings().audioSettings;
    const float volume = audio.generalVolume.Value() * ChannelVolume(audio, type).Value() * damper;
    GetNode().ForEach<AudioSource>([volume](AudioSource &source) { source.volume = volume; });
}

void VolumeController::ForciblyPlaySound() const {
    GetNode().ForEach<AudioSource>([](AudioSource &source) { source.Play(); });
}

float VolumeSlider::Value() const { return slider->Value(); }

void VolumeSlider::SetValue(float value) const { slider->SetValue(value); }

void VolumeSlider::OnAttach() { slider = GetNode().Get<Slider>(); }

void VolumeSlider::OnStart() { slider->OnValueChanged.Add(this, &VolumeSlider::OnValChanged); }

void VolumeSlider::OnValChanged(float newVal) {
    if (uiEffect && IsActiveAndEnabled()) {
        if (!uiEffCor.IsRunning())
            uiEffect->Play();
        uiEffCor.Stop();
        uiEffCor = StartRoutine(StopEffectSoon());
    }
    OnValueChanged.Raise(newVal);
}

Routine VolumeSlider::StopEffectSoon() {
    co_await WaitRealSeconds(uiEffectDuration);
    uiEffect->Stop();
}

} // namespace lochos
