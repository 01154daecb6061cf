/*
 * Forwards sign-in, saved-game and screen requests to the platform's game services, and keeps the
 * one signed-in flag that the game consults. Requests go through Platform, which also makes sure
 * that damage reports have a handler. The flag changes only in SetLoggedIn, which tells listeners.
 * Answers to saved-game steps pass through StepAnswer, so a failed step clears the flag before the
 * caller hears of it.
 */
#include "data/wrappers/gps_wrapper.h"

#include "data/saving/saving_manager.h"
#include "data/text/localized_strings.h"
#include "engine/core/app_static.h"
#include "services/services.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <ctime>
#include <utility>

namespace lochos {
namespace {

constexpr int MOST_SAVED_GAMES_SHOWN = 5;

struct State {
    bool loggedIn = false;
    Event<bool> onChanged;
};
AppStatic<State> state;

/// The platform, which tells the player through the game of any saved game found damaged.
GameServices &Platform() {
    GameServices &games = *Services::Get().games;
    // Installed on first use and left alone afterwards, so a handler that is already set is not
    // replaced.
    if (!games.onDamaged)
        games.onDamaged = [](const std::string &name, bool restored, const std::string &keptIn) {
            ISavingManager::Tell([=] {
                return fmt::format("{} {} {}. {} {} {}.", LocalizedStrings::saved_game(), name,
                                   LocalizedStrings::saved_game_damaged(),
                                   restored ? LocalizedStrings::saved_game_backup_used()
                                            : LocalizedStrings::saved_game_no_backup(),
                                   LocalizedStrings::load_damaged_kept_in(), keptIn);
            });
        };
    return games;
}

void SetLoggedIn(bool value) {
    // The new value is stored before the event is raised, so a listener that asks PlayerLoggedIn
    // sees it. Setting the same value again raises nothing.
    if (std::exchange(state->loggedIn, value) != value)
        state->onChanged.Raise(value);
}

// Lets callers pass an empty std::function, which would throw if it were called.
template <class Callback, class... Args> void Tell(const Callback &callback, const Args &...args) {
    if (callback)
        callback(args...);
}

/// Passes the answer to a saved-game step on, after signing out if the step failed.
template <class Callback, class... Extra> auto StepAnswer(Callback callback, Extra... extra) {
    return [callback = std::move(callback), extra...](SavedGameStatus status, const auto &result) {
        if (status != SavedGameStatus::Success)
            SetLoggedIn(false);
        Tell(callback, status, result, extra...);
    };
}

} // namespace

bool GPSWrapper::PlayerLoggedIn() { return state->loggedIn; }

Event<bool> &GPSWrapper::OnPlayerLoggedInValueChanged() { return state->onChanged; }

void GPSWrapper::LogInPlayer(bool debug, Answer onLogInCompleted) {
    // Already signed in, so the caller is answered at once and the platform is not asked.
    if (PlayerLoggedIn()) {
        Tell(onLogInCompleted, true);
        return;
    }
    Platform().SignIn(debug, [done = std::move(onLogInCompleted)](bool success) {
        // The flag is set before the caller is answered, so the callback can already rely on
        // PlayerLoggedIn.
        SetLoggedIn(success);
        Tell(done, success);
    });
}

void GPSWrapper::LogOutPlayer() {
    Platform().SignOut();
    SetLoggedIn(false);
}

std::string GPSWrapper::UserEmail() { return Platform().UserEmail(); }

std::string_view GPSWrapper::StoreName() { return Platform().StoreName(); }

void GPSWrapper::OpenSavedGame(const std::string &filename, GameAnswer onSavedGameOpened) {
    Platform().Open(filename, StepAnswer(std::move(onSavedGameOpened)));
}

void GPSWrapper::LoadGameData(const SavedGame &game, DataAnswer onSavedGameDataRead) {
    Platform().Read(game, StepAnswer(std::move(onSavedGameDataRead), game));
}

void GPSWrapper::SaveGame(const SavedGame &game, std::string savedData,
                          std::chrono::milliseconds totalPlaytime, GameAnswer onSavedGameWritten,
                          std::string description) {
    // The caller's game is const, so the new play time and description go on a copy.
    SavedGame updated = game;
    updated.totalTimePlayed = totalPlaytime;
    // The default text uses local time, not UTC.
    updated.description = description.empty()
                              ? fmt::format("Saved at {:%F %T}", fmt::localtime(std::time(nullptr)))
                              : std::move(description);
    Platform().Commit(updated, std::move(savedData), StepAnswer(std::move(onSavedGameWritten)));
}

void GPSWrapper::ShowSavedGamesUI(GameServices::Selection onSavedGameSelected,
                                  const Answer &onSavesOpened) {
    if (PlayerLoggedIn())
        Platform().ShowSavedGames(
            {.title = "Select saved game",
             .mostShown = MOST_SAVED_GAMES_SHOWN,
             .offerDelete = true},
            [selected = std::move(onSavedGameSelected)](
                SelectionStatus status, const SavedGame &game) { Tell(selected, status, game); });
    // Tells whether the player is signed in, and so whether the screen was requested, not what was
    // selected. A signed-out player gives false, and the selection callback is then not called.
    Tell(onSavesOpened, PlayerLoggedIn());
}

void GPSWrapper::ShowAchivementsGUI(const Answer &onAchOpened) {
    if (PlayerLoggedIn())
        Platform().ShowAchievements();
    Tell(onAchOpened, PlayerLoggedIn());
}

} // namespace lochos
