/*
 * Maps a value between two bounds to the anchors of a fill and a knob, and a pointer's place on
 * the track back to a value. Changes of value, range, rounding or parts all end in Set, which
 * clamps, moves the parts and then raises the event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"

#include <utility>

namespace lochos {

void Slider::SetParts(Axis axis, UiRect *fill, UiRect *knob) {
    _axis = axis;
    _fill = fill;
    _knob = knob;
    Set(_value, false);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value, _min, _max);
    // With bounds 0.5 and 3.5, a value of 3.5 rounds to 4 and is brought back to 3.
    if (_wholeNumbers) {
        // Rounding must not carry the value past a bound that is not whole itself.
        value = Clamp(std::nearbyint(value), std::ceil(_min), std::floor(_max));
    }
    const bool changed = std::exchange(_value, value) != value;

    // The parts move even when the value stays, since new bounds change its fraction: 5 lies at
    // 0.5 of 0 to 10, but at 0.25 of 0 to 20.
    if (_fill) {
        Vec2 anchor = _fill->AnchorMax();
        Along(anchor, _axis) = Fraction();
        _fill->SetAnchors(_fill->AnchorMin(), anchor);
    }
    if (_knob) {
        Vec2 anchor = _knob->AnchorMin();
        Along(anchor, _axis) = Fraction();
        _knob->SetAnchors(anchor, anchor);
    }
    if (changed && notify)
        OnValueChanged.Raise(value);
}

const UiRect &Slider::Track() const {
    return _knob ? _knob->GetNode().Parent()->Require<UiRect>() : GetRect();
}

Vec2 Slider::PointAt(float fraction) const {
    const Rect track = Track().LocalRect();
    Vec2 point = track.Center();
    Along(point, _axis) = Along(Lerp(track.min, track.max, fraction), _axis);
    return Track().GetNode().ToWorld(point);
}

void Slider::OnPointerDown(const PointerEventData &event) {
    Control::OnPointerDown(event);
    // A press counts as a drag at once, so the value jumps to the pointer.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData &event) {
    if (!IsUsable())
        return;
    const Rect track = Track().LocalRect();
    const float at = Along(ScreenToLocal(Track().GetNode(), event.position), _axis);
    // On a track from -100 to 100, a pointer at 50 gives 0.75, which is 7.5 between bounds of 0
    // and 10.
    SetValue(Lerp(_min, _max, InverseLerp(Along(track.min, _axis), Along(track.max, _axis), at)));
}

} // namespace lochos
