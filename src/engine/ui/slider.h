#pragma once

#include "engine/ui/control.h"

namespace lochos {

/// A value between two bounds, set by pressing or dragging along the control.
class Slider final : public Control, public DragHandler {
public:
    /// Raised on a real change, whoever made it. A handler may set the value again.
    Event<float> OnValueChanged;

    /// The value grows rightwards or upwards. `knob` travels across its parent's rectangle, which
    /// is also the scale for the pointer, and `fill` covers its own parent as far. Both may be
    /// null.
    void SetParts(Axis axis, UiRect *fill, UiRect *knob);

    float Value() const { return _value; }
    /// Held within the bounds, and rounded when the slider takes whole numbers.
    void SetValue(float value) { Set(value, true); }
    void SetValueQuietly(float value) { Set(value, false); }
    /// The value's place between the bounds, from 0 to 1.
    float Fraction() const { return InverseLerp(_min, _max, _value); }

    /// New bounds or whole numbers may move the value, which is then a change.
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetMinValue(float min) { SetRange(min, _max); }
    void SetMaxValue(float max) { SetRange(_min, max); }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    /// The world point at which a press sets that fraction.
    Vec2 PointAt(float fraction) const;

    void OnPointerDown(const PointerEventData &event) override;
    void OnDrag(const PointerEventData &event) override;

private:
    void Set(float value, bool notify);
    const UiRect &Track() const;

    Ref<UiRect> _fill;
    Ref<UiRect> _knob;
    Axis _axis = Axis::Horizontal;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

} // namespace lochos
