/*
 * Sends achievement progress to the game services, either at once or gathered over a short wait.
 * The direct calls each make one platform request and hand it the caller's callback wrapped by
 * Logged, so the outcome reaches the log before the caller. Delayed increments are summed per
 * achievement in a shared state until the Flush routine sends them through the direct
 * IncrementProgress.
 */
#include "data/wrappers/gps_wrapper.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/core/number_pattern.h"
#include "level/flow/game_manager.h"
#include "services/services.h"

#include <fmt/core.h>

#include <map>

namespace lochos {
namespace {

using Answer = GPSWrapper::Answer;

// What one achievement has gathered since the last flush: the sum of the steps, and the callback
// of the call that created the entry.
struct Pending {
    int steps = 0;
    Answer callback;
};

struct State {
    float delay = 1;
    // The transparent comparator lets a string_view be looked up without building a string first.
    std::map<std::string, Pending, std::less<>> pending;
    RoutineHandle flush;
};
AppStatic<State> state;

/// Logs the platform's answer in one of two wordings, and passes it on.
Answer Logged(std::string_view id, std::string accepted, std::string refused, Answer callback) {
    // The answer may come after the caller's view has expired, so the lambda owns copies of all
    // its text.
    return [id = std::string(id), accepted = std::move(accepted), refused = std::move(refused),
            callback = std::move(callback)](bool success) {
        Log::Info(fmt::format("------------{}   {}", id, success ? accepted : refused));
        if (callback)
            callback(success);
    };
}

// Runs until a wait ends with nothing new gathered. Three calls of 1 step within one delay go out
// as a single increment of 3.
Routine Flush() {
    while (!state->pending.empty()) {
        co_await WaitSeconds(state->delay);
        // The map is emptied before anything is sent, so a callback that adds steps fills a fresh
        // map, which the outer loop then picks up after another delay, and the iteration is not
        // disturbed.
        for (auto &[id, pending] : std::exchange(state->pending, {})) {
            Log::Info(
                fmt::format("------------IncrementProgressWithDelay for achivementID: {} by: {}",
                            id, pending.steps));
            GPSWrapper::Achivement::IncrementProgress(id, pending.steps,
                                                      std::move(pending.callback));
        }
    }
}

} // namespace

float &GPSWrapper::Achivement::Delay() { return state->delay; }

void GPSWrapper::Achivement::Unlock(std::string_view achivementID, Answer callback) {
    Services::Get().games->ReportProgress(
        achivementID, 100,
        Logged(achivementID, "unlocked", "can't be unlocked", std::move(callback)));
}

void GPSWrapper::Achivement::Show(std::string_view achivementID, Answer callback) {
    Services::Get().games->ReportProgress(
        achivementID, 0, Logged(achivementID, "showed", "can't be showed", std::move(callback)));
}

void GPSWrapper::Achivement::ReportProgress(std::string_view achivementID, double progress,
                                            Answer callback) {
    const std::string amount = FormatNumber(progress, "0.%");
    Services::Get().games->ReportProgress(achivementID, progress,
                                          Logged(achivementID, "progress reported: " + amount,
                                                 "progress can't be reported: " + amount,
                                                 std::move(callback)));
}

void GPSWrapper::Achivement::IncrementProgress(std::string_view achivementID, int steps,
                                               Answer callback) {
    const std::string amount = FormatNumber(steps, "+0.;-0.");
    Services::Get().games->Increment(achivementID, steps,
                                     Logged(achivementID, "progress incremented: " + amount,
                                            "progress can't be incremented: " + amount,
                                            std::move(callback)));
}

void GPSWrapper::Achivement::IncrementProgressWithDelay(std::string_view achivementID, int steps,
                                                        Answer callback, Component *context) {
    // An achievement that is already waiting only gains steps; the callback passed with this call
    // is dropped.
    if (const auto found = state->pending.find(achivementID); found != state->pending.end())
        found->second.steps += steps;
    else
        state->pending.emplace(achivementID, Pending{steps, std::move(callback)});

    Component *host = context ? context : GameManager::Instance();
    // One routine serves all achievements, so a second is not started while it runs. Without a
    // host the steps stay in the map until a later call finds one.
    if (host && !state->flush.IsRunning())
        state->flush = host->StartRoutine(Flush());
}

} // namespace lochos
