#pragma once

#include "data/progress/player_score.h"
#include "engine/ui/ui_rect.h"

namespace lochos {

class Label;

/// Shows the player's gold, silver and experience, or what the level has brought of each. Changes
/// are summed for a moment; then the sum floats off the label, which shows the new amount.
class ScorePanel final : public UiComponent {
public:
    /// Any of the three may be left out.
    Ref<Label> gold;
    Ref<Label> silver;
    Ref<Label> expirience;
    /// The summing and the floating texts run in game time, not real time.
    bool scaledDeltaTimeInPopUpTextController = false;
    /// Shows the pending amounts.
    bool isTempValues = false;
    float summTextTime = 1;
    Vec2 popUpTextSpeed{0.5F, -1};
    float popUpTextLifetime = 0.75F;
    /// The change rises over its amount, which is hidden meanwhile, and so keeps within the panel:
    /// for a panel in a narrow bar. Otherwise it floats off at `popUpTextSpeed`.
    bool popOverAmount = false;

    static ScorePanel *Instance() { return _instance; }

    /// With `setStartValuesWithDelay` the labels start at 0, and the amounts arrive as changes do.
    void Reset(bool asTempValues, bool scaledTime, bool setStartValuesWithDelay,
               bool subscribeToEvents);
    /// Floats a change off a label, green for a gain and red for a loss.
    void PopText(float value, const Label &label) const;

    void OnAwake() override;
    void OnStart() override;

private:
    /// One currency's changes that are not shown yet.
    struct Tally {
        Currency currency;
        Ref<Label> ScorePanel::*label;
        float change = 0;
        /// What the latest of them led to.
        float amount = 0;
        RoutineHandle timer = {};
        /// Hides the amount while its change rises over it.
        RoutineHandle veil = {};
    };

    DSPlayerScore::Score &ScoreOf(const Tally &tally) const;
    void RefreshByEvent(Tally &tally, float oldValue, float newValue);
    Routine ShowSum(Tally *tally);
    void ShowAmount(const Tally &tally, float amount) const;
    Routine Veil(Label *amount);

    static inline Ref<ScorePanel> _instance;

    std::array<Tally, 3> _tallies{{{Currency::GOLD, &ScorePanel::gold},
                                   {Currency::SILVER, &ScorePanel::silver},
                                   {Currency::EXPIRIENCE, &ScorePanel::expirience}}};
};

} // namespace lochos
