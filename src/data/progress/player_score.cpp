#include "data/progress/player_score.h"

#include "data/text/localized_strings.h"
#include "data/wrappers/gps_constants.h"
#include "data/wrappers/gps_wrapper.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace lochos {
namespace {

using Amount = DSPlayerScore::Score DSPlayerScore::*;

/// Fits an int, as which amounts are shown and reported.
constexpr float MAX_AMOUNT = 1e9F;

constexpr std::array CURRENCIES{Currency::GOLD, Currency::SILVER, Currency::EXPIRIENCE};
constexpr std::array<Amount, 6> AMOUNTS{&DSPlayerScore::gold,       &DSPlayerScore::silver,
                                        &DSPlayerScore::expirience, &DSPlayerScore::tempGold,
                                        &DSPlayerScore::tempSilver, &DSPlayerScore::tempExpirience};

/// The place of a currency in CURRENCIES and AMOUNTS.
std::size_t IndexOf(Currency currency) {
    const auto *found = std::ranges::find(CURRENCIES, currency);
    if (found == CURRENCIES.end())
        throw std::runtime_error("нет такой валюты");
    return static_cast<std::size_t>(found - CURRENCIES.begin());
}

void RefuseNegative(float value) {
    if (value < 0)
        throw std::runtime_error("позволяется только не отрицательные значения");
}

void Report(std::string_view achievement, float amount) {
    GPSWrapper::Achivement::IncrementProgress(achievement,
                                              static_cast<int>(std::min(amount, MAX_AMOUNT)));
}

} // namespace

void DSPlayerScore::Score::SetValue(float value) {
    const float oldValue = std::exchange(_value, value);
    OnValueChanged.Raise(oldValue, value, *this);
}

void DSPlayerScore::Score::AfterRead() { _value = std::clamp(_value, 0.0F, MAX_AMOUNT); }

DSPlayerScore::Score &DSPlayerScore::Balance(Currency currency) {
    return this->*AMOUNTS[IndexOf(currency)];
}

DSPlayerScore::Score &DSPlayerScore::Pending(Currency currency) {
    return this->*AMOUNTS[CURRENCIES.size() + IndexOf(currency)];
}

bool DSPlayerScore::EnoughtMoney(float value, Currency currency) const {
    if (value < 0)
        throw std::runtime_error("позволяется проверять только на не отрицательные значения");
    return (this->*AMOUNTS[IndexOf(currency)]).Value() >= value;
}

bool DSPlayerScore::SpendMoney(float value, Currency currency) {
    RefuseNegative(value);
    if (!EnoughtMoney(value, currency))
        return false;
    Balance(currency).Add(-value);
    if (currency == Currency::GOLD)
        Report(GPSConstants::achievement_rich_man, value);
    return true;
}

void DSPlayerScore::EarnMoney(float value, Currency currency) {
    RefuseNegative(value);
    if (currency == Currency::ANY)
        return;
    Balance(currency).Add(value);
    if (currency == Currency::SILVER)
        Report(GPSConstants::achievement_dealer, value);
}

std::string DSPlayerScore::NotEoughtMoveyWarningString(Currency currency) {
    switch (currency) {
    case Currency::SILVER:
        return LocalizedStrings::toast_not_enough_silver();
    case Currency::GOLD:
        return LocalizedStrings::toast_not_enough_gold();
    case Currency::EXPIRIENCE:
        return LocalizedStrings::toast_not_enough_expirience();
    case Currency::ANY:
        break;
    }
    return {};
}

void DSPlayerScore::ApplyTempValues(Currency currency) {
    for (const Currency each : CURRENCIES)
        if (currency == each || currency == Currency::ANY)
            Balance(each).Add(Pending(each).Value());
}

void DSPlayerScore::ResetTempValues(Currency currency) {
    for (const Currency each : CURRENCIES)
        if (currency == each || currency == Currency::ANY)
            Pending(each).SetValue(0);
}

void DSPlayerScore::ApplyLoadedData(const DSPlayerScore *data) {
    for (const Amount amount : AMOUNTS)
        (this->*amount).SetValue(data ? (data->*amount).Value() : 0);
}

void DSPlayerScore::Merge(const DSPlayerScore &other) {
    for (const Amount amount : AMOUNTS)
        (this->*amount).SetValue(std::max((this->*amount).Value(), (other.*amount).Value()));
}

} // namespace lochos
