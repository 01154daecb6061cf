/*
 * Holds what skills with one or two timed phases share: their description, the check before a
 * start, and the routine that swaps the modifiers. A skill calls CanStart first, then gives Start
 * the routine made by RunPhases.
 */
#include "battle/skills/two_phase_skill.h"

#include "battle/skills/stat_line.h"
#include "battle/squad/squad.h"
#include "data/text/localized_strings.h"
#include "engine/core/log.h"

namespace lochos {

Description TwoPhaseStats::DescribePhases(const Description::Lines &constraints) const {
    const auto describePhase = [this](int phase) {
        Description::Lines lines = PhaseStats(phase).GetDescription().stats;
        lines.push_back(StatLine(LocalizedStrings::duration(), PhaseDuration(phase)));
        return lines;
    };

    Description description;
    description.stats = describePhase(1);
    if (HasSecondPhase()) {
        description.secondStats = describePhase(2);
        description.statsName = LocalizedStrings::first_phase();
        description.secondStatsName = LocalizedStrings::second_phase();
        description.constraints = {
            {LocalizedStrings::attention(), LocalizedStrings::two_phases_skill(), false}};
    }
    description.constraints.insert(description.constraints.end(), constraints.begin(),
                                   constraints.end());
    // The cooldown belongs to neither of two phases.
    (HasSecondPhase() ? description.constraints : description.stats)
        .push_back(StatLine(LocalizedStrings::cooldown(), cooldown));
    return description;
}

// Callers dereference both the stats and the owner after a true result.
bool TwoPhaseSkill::CanStart(const TwoPhaseStats *stats) const {
    if (!stats)
        Log::Info("Были переданы статы не того скила... скорее всего... кароче сто то с "
                  "приведением типа...");
    else if (!owner)
        Log::Info("Без овнера этот скилл не работает...");
    return stats && owner;
}

void TwoPhaseSkill::Start(Routine phases) {
    // Finished runs are swept out before the reference below is taken, since the sweep may erase
    // this owner's entry.
    std::erase_if(runningRoutines, [](const auto &entry) { return !entry.second.IsRunning(); });
    // Runs are kept by owner, so squads sharing the asset do not disturb each other, while a new
    // use by one squad stops its own earlier run.
    RoutineHandle &running = runningRoutines[owner.Id()];
    running.Stop();
    running = owner->StartRoutine(std::move(phases));
}

Routine TwoPhaseSkill::RunPhases(Ref<Squad> squad, TwoPhaseStats stats,
                                 std::function<void(Squad &)> onFirstPhase) {
    // The modifier goes on before the callback, so a blow struck there already has the first
    // phase's stats.
    squad->AddStatsModifier(stats.firstPhaseModifyer);
    if (onFirstPhase)
        onFirstPhase(*squad);
    co_await WaitSeconds(stats.firstPhaseDuration);
    // Taken off before the second goes on, so the two do not overlap: with 5 and 10 seconds, the
    // first holds from 0 to 5 and the second from 5 to 15.
    squad->RemoveStatsModifier(stats.firstPhaseModifyer);

    if (stats.HasSecondPhase()) {
        squad->AddStatsModifier(stats.secondPhaseModifyer);
        co_await WaitSeconds(stats.secondPhaseDuration);
        squad->RemoveStatsModifier(stats.secondPhaseModifyer);
    }
}

} // namespace lochos
