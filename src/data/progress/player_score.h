#pragma once

#include "data/progress/currency.h"
#include "engine/core/event.h"

#include <string>

namespace lochos {

/// The player's gold, silver and experience, and of each the amount that the current level has
/// brought so far and that is pending until the level is won.
struct DSPlayerScore {
    using Currency = lochos::Currency;

    /// One amount. It may hold a fraction.
    class Score {
    public:
        explicit Score(float value = 0) : _value(value) {}

        /// The old amount, the new one and the score. Raised on every set, also without a change.
        Event<float, float, Score &> OnValueChanged;

        float Value() const { return _value; }
        void SetValue(float value);
        void Add(float amount) { SetValue(_value + amount); }

        static void Fields(auto &self, auto &field) { field("value", self._value); }
        /// Holds a stored amount to what the screens can count.
        void AfterRead();

    private:
        float _value;
    };

    Score gold;
    Score silver;
    Score expirience;
    Score tempGold;
    Score tempSilver;
    Score tempExpirience;

    /// The amount and the pending amount of one currency. They throw for ANY.
    Score &Balance(Currency currency);
    Score &Pending(Currency currency);

    /// Throws for a negative value and for ANY.
    bool EnoughtMoney(float value, Currency currency) const;
    /// False, with nothing changed, when there is not enough. Throws as EnoughtMoney does.
    bool SpendMoney(float value, Currency currency);
    /// Throws for a negative value; ANY does nothing.
    void EarnMoney(float value, Currency currency);
    /// What the player is told when there is not enough.
    static std::string NotEoughtMoveyWarningString(Currency currency);

    /// Adds the pending amount, which keeps its value. These two take ANY.
    void ApplyTempValues(Currency currency);
    void ResetTempValues(Currency currency);
    void UndoSettingsChanges() { ApplyTempValues(Currency::ANY); }
    void RecordSettings() { ResetTempValues(Currency::ANY); }

    void Reset() { ApplyLoadedData(nullptr); }
    /// Sets all six amounts. Null stands for zeros.
    void ApplyLoadedData(const DSPlayerScore *data);
    /// The larger of each amount.
    void Merge(const DSPlayerScore &other);

    static void Fields(auto &self, auto &field) {
        field("gold", self.gold);
        field("silver", self.silver);
        field("expirience", self.expirience);
        field("tempGold", self.tempGold);
        field("tempSilver", self.tempSilver);
        field("tempExpirience", self.tempExpirience);
    }
};

} // namespace lochos
