#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "ui/sound/sound_channel.h"

#include <vector>

namespace lochos {

class Slider;

/// Keeps the audio sources of its own node at the volume that the settings give their kind of
/// sound. For sounds that do not go through the sound manager.
class VolumeController final : public Component {
public:
    SoundType type = SoundType::MUSIC;
    float damper = 1;

    void SetVolume() const;
    void ForciblyPlaySound() const;

    void OnStart() override;
};

/// Passes on what the slider of a volume does, and ticks while it moves.
class VolumeSlider final : public Component, public PressHandler {
public:
    /// By default the one on its own node.
    Ref<Slider> slider;
    /// May be missing.
    Ref<AudioSource> uiEffect;
    /// How long the sound goes on after the last change, in real seconds.
    float uiEffectDuration = 0.2F;

    Event<float> OnValueChanged;
    /// The slider has been let go.
    Event<float> OnEndEditValue;

    float Value() const;
    void SetValue(float value) const;

    void OnAttach() override;
    void OnStart() override;
    void OnPointerUp(const PointerEventData &) override { OnEndEditValue.Raise(Value()); }

private:
    void OnValChanged(float newVal);
    Routine StopEffectSoon();

    RoutineHandle uiEffCor;
};

} // namespace lochos
