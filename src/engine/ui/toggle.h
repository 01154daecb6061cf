#pragma once

#include "engine/ui/control.h"

#include <vector>

namespace lochos {

class ToggleGroup;

/// A switch that a click turns over.
class Toggle final : public Control, public ClickHandler {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    /// Raised on a real change, whoever made it.
    Event<bool> OnValueChanged;
    /// For the toggle's look: raised on every change, the quiet ones too, before OnValueChanged.
    Event<bool> OnShow;

    bool IsOn() const { return _on; }
    /// In a group, switching on first switches the others off.
    void SetOn(bool on) { Set(on, true); }
    void SetOnQuietly(bool on) { Set(on, false); }

    ToggleGroup *Group() const { return _group; }
    void SetGroup(ToggleGroup *group);

    void OnPointerClick(const PointerEventData &event) override;

private:
    void Set(bool on, bool notify);

    Ref<ToggleGroup> _group;
    bool _on;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether the player may switch off the toggle that is on. Code always may.
    bool allowSwitchOff = false;

    /// The toggle that is on, or null.
    Toggle *Selected() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace lochos
