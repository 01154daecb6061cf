#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lochos {

class AudioSource;
class Button;
class Label;
class Slider;

/// A slider that chooses an amount in whole steps of exchange, and shows what it converts to. It
/// moves no money: whoever listens to OnCliclOk does.
class NumberConverter final : public Component {
public:
    /// The two sides of one step, and the two chosen amounts.
    Ref<Label> textValueConfertFrom;
    Ref<Label> textValueConvertTo;
    Ref<Label> textCurrentValueSelected;
    Ref<Label> textCurrentValueConvertedSelected;
    Ref<Slider> slider;
    Ref<Button> btnOk;
    /// Optional: ticks until so many real seconds after the slider has last moved.
    Ref<AudioSource> uiEffect;
    float uiEffectDuration = 0.2F;
    /// One step: so much of the source, at least 1, for so much of the target.
    int valueConvertFrom = 1;
    int valueConvertTo = 1;

    Event<> OnCliclOk;

    float InputValue() const;
    /// Widens the slider's range if need be, and goes down to a whole step.
    void SetInputValue(float value);
    float OutputValue() const { return Convert(InputValue()); }
    /// Sets the least whole amount that converts to so much, which then goes down to a whole step.
    void SetOutputValue(float value);
    /// Also takes the amount back to 0.
    void SetMaxValues(float minValue, float maxValue);
    float Convert(float val) const;

    void OnAwake() override;

private:
    void OnSliderChanged(float val);
    void ShowAmounts() const;
    void Tick();
    Routine StopTickingLater();

    RoutineHandle uiEffCor;
};

} // namespace lochos
