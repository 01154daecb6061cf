/*
 * Trades gold for silver or experience when the converter is confirmed, and resets the converter's
 * range and amount whenever the gold changes.
 */
#include "screens/exchange/score_market.h"

#include "data/progress/player_progress.h"
#include "engine/scene/node.h"
#include "screens/exchange/number_converter.h"
#include "screens/live_records.h"

namespace lochos {

void ScoreMarket::OnStart() {
    GetNode().Require<NumberConverter>().OnCliclOk.Add(this, &ScoreMarket::Exchange);
    LiveProgress().Score().gold.OnValueChanged.Add(this, &ScoreMarket::ResetRange);
    ResetRange();
}

void ScoreMarket::ResetRange() const {
    GetNode().Require<NumberConverter>().SetMaxValues(0, LiveProgress().Score().gold.Value());
}

void ScoreMarket::Exchange() const {
    const auto &converter = GetNode().Require<NumberConverter>();
    DSPlayerScore &score = LiveProgress().Score();
    // Both amounts are read before the gold is charged, because that change runs ResetRange and
    // sets the slider to 0.
    const float amount = converter.InputValue();
    (convertFor == ConvertType::SILVER ? score.silver : score.expirience)
        .Add(converter.OutputValue());
    score.gold.Add(-amount);
}

} // namespace lochos
