/*
 * Keeps a slider on whole steps of exchange and shows the chosen amount beside its converted
 * value. Changes of the slider pass through OnSliderChanged, which rounds down before the labels
 * are written. The slider holds the only copy of the amount; the output is computed from it on
 * each request.
 */
#include "screens/exchange/number_converter.h"

#include "data/settings/settings.h"
#include "data/text/string_formats.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "level/flow/game_manager.h"

namespace lochos {

void NumberConverter::OnAwake() {
    btnOk->OnClick.Add(this, [this] { OnCliclOk.Raise(); });
    slider->OnValueChanged.Add(this, &NumberConverter::OnSliderChanged);
    slider->SetWholeNumbers(true);
    textValueConfertFrom->SetText(std::to_string(valueConvertFrom));
    textValueConvertTo->SetText(std::to_string(valueConvertTo));
}

// With a step of 2 for 5, an input of 6 gives 15. The double keeps the product exact where a float
// would already round it.
float NumberConverter::Convert(float val) const {
    return static_cast<float>(static_cast<double>(val) * valueConvertTo / valueConvertFrom);
}

float NumberConverter::InputValue() const { return slider->Value(); }

void NumberConverter::SetInputValue(float value) {
    slider->SetRange(std::min(value, slider->MinValue()), std::max(value, slider->MaxValue()));
    slider->SetValue(value);
}

// The inverse of Convert, rounded up so that the amount covers the request: at 1 for 10, an output
// of 25 needs 2.5 and sets 3.
void NumberConverter::SetOutputValue(float value) {
    SetInputValue(static_cast<float>(
        std::ceil(static_cast<double>(value) * valueConvertFrom / valueConvertTo)));
}

void NumberConverter::SetMaxValues(float minValue, float maxValue) {
    slider->SetRange(minValue, maxValue);
    slider->SetValue(0);
    ShowAmounts();
}

void NumberConverter::OnSliderChanged(float val) {
    // With a step of 10, 47 becomes 40. A step of 0 would make the remainder NaN.
    Tick();
    // A huge amount cannot take so small a step, so this must not wait for a second change.
    slider->SetValueQuietly(val - std::fmod(val, static_cast<float>(valueConvertFrom)));
    ShowAmounts();
}

void NumberConverter::ShowAmounts() const {
    const auto show = [](Label &label, float amount) {
        label.SetText(FormatNumber(static_cast<double>(amount), StringFormats::intSeparatorNumber,
                                   StringFormats::nfi));
    };
    show(*textCurrentValueSelected, InputValue());
    show(*textCurrentValueConvertedSelected, OutputValue());
}

// While the sound is playing, a change only restarts the countdown: at 0.2 seconds, changes at 0
// and 0.15 give one sound that stops at 0.35.
void NumberConverter::Tick() {
    if (!uiEffect || !IsActiveAndEnabled())
        return;
    if (uiEffCor.IsRunning()) {
        uiEffCor.Stop();
    } else {
        const AudioSettings &audio = GameManager::Instance()->GetSettings().audioSettings;
        uiEffect->volume = audio.generalVolume.Value() * audio.uiVolume.Value();
        uiEffect->Play();
    }
    uiEffCor = StartRoutine(StopTickingLater());
}

Routine NumberConverter::StopTickingLater() {
    co_await WaitRealSeconds(uiEffectDuration);
    uiEffect->Stop();
}

} // namespace lochos
