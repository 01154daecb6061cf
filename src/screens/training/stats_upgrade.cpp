/*
 * Sells levels of one squad stat for experience and keeps a part payment as progress towards the
 * next level. ROWS links a StatName to its saved stat, text key and number format. SetValues works
 * out the gain and the price from the live stat and draws them. OnClick calls it before paying, so
 * that the figures are fresh, and again after writing the stat. OnFrame redraws when the stat has
 * changed by other means.
 */
#include "screens/training/stats_upgrade.h"

#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "data/text/localization.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/core/number_pattern.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/live_records.h"
#include "ui/dialogs/toast.h"

namespace lochos {
namespace {

struct Row {
    // A pointer to member lets one class serve every stat: LiveStat applies it to whichever
    // progress is live.
    DSUnitStats::Stat DSUnitStats::*stat;
    const char *key;
    /// The gain of a level is a whole number of these parts of 1.
    float parts;
    const char *pattern;
};

/// In the order of StatName.
constexpr std::array<Row, 6> ROWS{{{&DSUnitStats::health, "health", 1, "##0.##"},
                                   {&DSUnitStats::attack, "attack", 100, "##0.##%"},
                                   {&DSUnitStats::defence, "defence", 100, "##0.##%"},
                                   {&DSUnitStats::speed, "speed", 100, "##0.##"},
                                   {&DSUnitStats::aceleration, "acceleration", 100, "##0.##"},
                                   {&DSUnitStats::rotationSpeed, "rotationSpeed", 1, "##0.##"}}};

/// A share of a level. Sums of gains such as 0.02 fall short of their mark by far less.
constexpr float ROUNDING_SLACK = 0.001F;

// A StatName without a row makes at() throw.
const Row &RowOf(StatsUpgrade::StatName stat) { return ROWS.at(static_cast<std::size_t>(stat)); }

} // namespace

const char *StatsUpgrade::KeyOf(StatName stat) { return RowOf(stat).key; }

DSUnitStats::Stat &StatsUpgrade::LiveStat() const {
    return LiveProgress().Stats().*RowOf(statName).stat;
}

void StatsUpgrade::OnAwake() {
    GetNode().Require<Button>().OnClick.Add(this, &StatsUpgrade::OnClick);
}

void StatsUpgrade::OnFrame() {
    // Both numbers are compared, because a part payment moves the progress and leaves the value as
    // it was.
    if (_shown != Vec2{LiveStat().Value(), LiveStat().Progress()})
        SetValues();
}

void StatsUpgrade::SetValues() {
    const Row &row = RowOf(statName);
    const DSUnitStats::Stat &stat = LiveStat();
    _shown = {stat.Value(), stat.Progress()};

    const auto levels = static_cast<float>(uprgadeLevelsCount);
    // From 1 to 2 in 10 levels, a step is 0.1. The level count must not be zero.
    const float step = (stat.MaxValue() - stat.MinValue()) / levels;
    // The share of whole levels reached. At 1.3 the division may give 2.9999 instead of 3, which
    // would truncate to 2; the slack lifts it over the mark, and the result is 3 / 10 = 0.3.
    const float done =
        std::trunc((stat.Value() - stat.MinValue()) / step + ROUNDING_SLACK) / levels;
    // The gain is rounded so that the label shows what is really added: in hundredths, a step of
    // 0.0233 becomes 0.02.
    additionnalVal = std::nearbyint(step * row.parts) / row.parts;
    nextLevelCostWhenProgressZero =
        std::nearbyint(Lerp(minCost, maxCost, upgradeCost.Evaluate(done)));
    // Progress already paid for is taken off: at 0.25, a level of 200 still costs 150.
    nextLevelCost = std::nearbyint((1 - stat.Progress()) * nextLevelCostWhenProgressZero);

    name->SetText(Localization::GetString(row.key));
    currentValue->SetText(FormatNumber(stat.Value(), row.pattern));
    additionalValue->SetText('+' + FormatNumber(additionnalVal, row.pattern));
    cost->SetText(FormatNumber(nextLevelCost, "#,0", {.groupSeparator = " "}));
    if (sliderToHightestLevel)
        sliderToHightestLevel->SetFillAmount(done);
    if (sliderToNextLevel)
        sliderToNextLevel->SetFillAmount(stat.Progress());
    for (Node *part : offer)
        part->SetActive(stat.Value() < stat.MaxValue());
}

void StatsUpgrade::OnClick() {
    SetValues();
    DSUnitStats::Stat &stat = LiveStat();
    DSPlayerScore::Score &experience = LiveProgress().Score().expirience;
    if (experience.Value() <= 0 || stat.Value() >= stat.MaxValue()) {
        Toast::Instance()->Show(experience.Value() <= 0
                                    ? LocalizedStrings::toast_not_enough_expirience()
                                    : LocalizedStrings::toast_stat_max_upgrade());
        return;
    }

    // A player who cannot pay the whole price spends all the experience there is.
    const float paid = std::min(experience.Value(), nextLevelCost);
    GPSWrapper::Achivement::IncrementProgress(
        GPSConstants::achievement_there_is_healthy_mind_in_a_healthy_body, static_cast<int>(paid));
    experience.Add(-paid);
    if (paid < nextLevelCost) {
        // What is still owed is measured against the full price, so earlier progress counts. With
        // a price of 200 and progress 0.25, 150 is due; paying 50 leaves 100, and the progress
        // becomes 1 - 100 / 200 = 0.5.
        stat.SetProgress(1 - (nextLevelCost - paid) / nextLevelCostWhenProgressZero);
    } else {
        const float raised = stat.Value() + additionnalVal;
        // Rounded gains may not add up to the maximum exactly. With a maximum of 2 and a gain of
        // 0.1, a result of 1.99995 is set to 2, and so is one that passes it, since the difference
        // is then negative.
        const bool last = stat.MaxValue() - raised < additionnalVal * ROUNDING_SLACK;
        stat.SetValue(last ? stat.MaxValue() : raised);
        stat.SetProgress(0);
        // Health is saved as it stands, so a squad left at the old base would be loaded as wounded.
        if (Squad *squad = Squad::playerSquadInstance)
            squad->SetUnitsStats(LiveProgress().Stats());
    }
    SetValues();
}

void StatsUpgrade::ResetStat() {
    LiveStat().SetValue(LiveStat().MinValue());
    SetValues();
}

} // namespace lochos
