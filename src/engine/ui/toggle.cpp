/*
 * Switches an on/off state and keeps at most one toggle of a group on as its members are switched.
 * Set turns the others off before it raises this toggle's own events; OnShow is raised even for a
 * quiet change.
 */
#include "engine/ui/toggle.h"

namespace lochos {

void Toggle::Set(bool on, bool notify) {
    if (on == _on)
        return;
    _on = on;
    // Walks a copy of the list, since a handler may change the group meanwhile.
    if (on && _group)
        for (const Ref<Toggle> &other : std::vector(_group->_toggles))
            if (other && other != this)
                other->Set(false, notify);
    OnShow.Raise(_on);
    if (notify)
        OnValueChanged.Raise(_on);
}

void Toggle::SetGroup(ToggleGroup *group) {
    if (_group)
        std::erase_if(_group->_toggles, [this](const Toggle *toggle) { return toggle == this; });
    _group = group;
    if (!group)
        return;
    // The toggle already on in the group wins over the newcomer, which must not be listed yet or
    // Selected could find it.
    if (_on && group->Selected())
        SetOnQuietly(false);
    group->_toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEventData & /*event*/) {
    if (!IsUsable() || (_on && _group && !_group->allowSwitchOff))
        return;
    OnUsed.Raise();
    SetOn(!_on);
}

Toggle *ToggleGroup::Selected() const {
    for (Toggle *toggle : _toggles)
        if (toggle && toggle->IsOn())
            return toggle;
    return nullptr;
}

} // namespace lochos
