#pragma once

#include "engine/scene/template.h"

#include <span>

namespace lochos {

class CanvasGroup;
class Dropdown;
class NumberConverter;
class Unit;

/// Turns silver into health, and shows the squad as it stands, one coloured cell to a soldier. The
/// health goes to three groups in turn: those at up to 33 % of full health, those at up to 66 %,
/// and the rest; or the other way round.
class HospitalRoom final : public Component {
public:
    /// From silver to health.
    Ref<NumberConverter> converter;
    /// Holds the lines and nothing else.
    Ref<Node> containerUnitHealthIdicators;
    /// A row with an Image for each soldier of a full rank.
    Template LineOriginalUnitHealthIndicator;
    Ref<Dropdown> healTarget;
    /// Greyed out while there is nothing to pay for, or nothing to pay with.
    Ref<CanvasGroup> healControl;

    /// Ends the converter's range at what full health costs, or at the player's silver. False when
    /// that is nothing.
    bool ResetConverter() const;
    /// Shares health evenly, and again what the healthy leave. Returns what nobody could take.
    static float HealUnits(std::span<const Ref<Unit>> units, float health);

    void OnAwake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { RemoveOldLines(); }

private:
    void Heal() const;
    void ResetControls() const;
    void AddNewLines() const;
    void RereshLines() const;
    void RemoveOldLines() const;

    /// Of the drop-down's options.
    int _language = 0;
};

} // namespace lochos
