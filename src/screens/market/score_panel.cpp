/*
 * Mirrors the player's score values in labels and gathers quick changes into one floating sum for
 * each currency. Reset ties every tally that has a label to its score; a change then goes to
 * RefreshByEvent, which adds it to the tally and starts ShowSum if that is not running. ShowSum
 * waits, floats the sum and writes the latest amount. The flag isTempValues picks both the score
 * that is read and the number format, so Reset changes it between dropping the old subscriptions
 * and adding new ones.
 */
#include "screens/market/score_panel.h"

#include "data/progress/player_progress.h"
#include "data/text/string_formats.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "ui/effects/pop_up_text_controller.h"

namespace lochos {

namespace {

constexpr Color GAIN = Color::Hex(0x8CE05A);
constexpr Color LOSS = Color::Hex(0xF5503C);
constexpr int POP_UP_SORTING_ORDER = 1000;
constexpr float POP_UP_FONT_REDUCTION = 10;
/// How far a change rises over its amount, in the label's units: within a bar of a pill's height.
constexpr float POP_OVER_RISE = 10;

} // namespace

void ScorePanel::OnAwake() {
    _instance = this;
    Reset(isTempValues, scaledDeltaTimeInPopUpTextController, false, true);
}

void ScorePanel::OnStart() { Canvas::UpdateAll(); }

DSPlayerScore::Score &ScorePanel::ScoreOf(const Tally &tally) const {
    DSPlayerScore &score = GameManager::Instance()->Progress().Score();
    return isTempValues ? score.Pending(tally.currency) : score.Balance(tally.currency);
}

void ScorePanel::Reset(bool asTempValues, bool scaledTime, bool setStartValuesWithDelay,
                       bool subscribeToEvents) {
    // This must run before isTempValues changes, because ScoreOf uses the flag to find the score.
    // After the switch it would look at the other score and leave the old handler attached. A
    // stopped veil can no longer bring its label back, so the alpha is restored here.
    for (Tally &tally : _tallies) {
        ScoreOf(tally).OnValueChanged.Remove(this);
        tally.timer.Stop();
        tally.veil.Stop();
        if (Label *amount = this->*tally.label)
            amount->SetAlpha(1);
    }
    isTempValues = asTempValues;
    scaledDeltaTimeInPopUpTextController = scaledTime;
    if (PopUpTextController *popUps = PopUpTextController::Instance())
        popUps->ScaledDeltaTime = scaledTime;

    for (Tally &tally : _tallies) {
        // A tally without a label is never subscribed, which is why ShowSum and ShowAmount can use
        // the label unchecked.
        if (!(this->*tally.label))
            continue;
        DSPlayerScore::Score &score = ScoreOf(tally);
        // The handler holds a reference into _tallies, a fixed array inside the panel, so the
        // tally does not move.
        if (subscribeToEvents)
            score.OnValueChanged.Add(this, [this, &tally](float oldValue, float newValue, auto &) {
                RefreshByEvent(tally, oldValue, newValue);
            });
        ShowAmount(tally, setStartValuesWithDelay ? 0 : score.Value());
        // The whole value passes through the tally as one change: with 250 the label reads 0, a
        // gain of 250 floats off after summTextTime, and then the label reads 250.
        if (setStartValuesWithDelay)
            RefreshByEvent(tally, 0, score.Value());
    }
    GetRect().RebuildLayout();
}

void ScorePanel::RefreshByEvent(Tally &tally, float oldValue, float newValue) {
    if (!GetNode().IsActiveInHierarchy())
        return;
    // The first change opens the waiting time, and later ones join it without prolonging it. A
    // gain of 100 and a loss of 30 within it float off as a single gain of 70.
    if (!tally.timer.IsRunning()) {
        tally.change = 0;
        tally.timer = StartRoutine(ShowSum(&tally));
    }
    tally.change += newValue - oldValue;
    tally.amount = newValue;
}

Routine ScorePanel::ShowSum(Tally *tally) {
    co_await (scaledDeltaTimeInPopUpTextController ? WaitSeconds(summTextTime)
                                                   : WaitRealSeconds(summTextTime));
    Label &amount = *(this->*tally->label);
    PopText(tally->change, amount);
    ShowAmount(*tally, tally->amount);
    // A sum of zero floats no text, so the amount stays visible.
    if (popOverAmount && tally->change != 0) {
        // An older veil that is still waiting would uncover the amount in the middle of the new
        // one.
        tally->veil.Stop();
        tally->veil = StartRoutine(Veil(&amount));
    }
    GetRect().RebuildLayout();
}

Routine ScorePanel::Veil(Label *amount) {
    amount->SetAlpha(0);
    co_await (scaledDeltaTimeInPopUpTextController ? WaitSeconds(popUpTextLifetime)
                                                   : WaitRealSeconds(popUpTextLifetime));
    amount->SetAlpha(1);
}

void ScorePanel::ShowAmount(const Tally &tally, float amount) const {
    const std::string_view pattern =
        isTempValues ? StringFormats::intSeparatorSignNumber : StringFormats::intSeparatorNumber;
    (this->*tally.label)->SetText(FormatNumber(amount, pattern, StringFormats::nfi));
}

void ScorePanel::PopText(float value, const Label &label) const {
    PopUpTextController *popUps = PopUpTextController::Instance();
    if (value == 0 || !popUps)
        return;
    const Color color = value > 0 ? GAIN : LOSS;
    const std::string text =
        FormatNumber(value, StringFormats::intSeparatorSignNumber, StringFormats::nfi);
    if (!popOverAmount) {
        // The text starts one unit below the label and is smaller than it by
        // POP_UP_FONT_REDUCTION.
        popUps->AddTextLabel(text, label.GetNode().Position() - Vec2{0, 1},
                             {.lifetime = popUpTextLifetime,
                              .screenFloatSpeed = popUpTextSpeed,
                              .startColor = color,
                              .endColor = color,
                              .sortingOrder = POP_UP_SORTING_ORDER,
                              .fontSize = label.FontSize() - POP_UP_FONT_REDUCTION});
        return;
    }
    // It starts where the amount stands, at its size, and fades as it rises.
    const float unit = label.GetNode().Scale().y;
    // Dividing the rise by the lifetime keeps the distance the same however long the text lives.
    // At a vertical scale of 0.5 the rise is 10 * 0.5 = 5.
    popUps->AddTextLabel(text, label.GetRect().WorldRect().Center(),
                         {.lifetime = popUpTextLifetime,
                          .screenFloatSpeed = Vec2{0, POP_OVER_RISE * unit / popUpTextLifetime},
                          .startColor = color,
                          .endColor = color.WithAlpha(0.2F),
                          .sortingOrder = POP_UP_SORTING_ORDER,
                          .worldEm = label.FontSize() * unit});
}

} // namespace lochos
