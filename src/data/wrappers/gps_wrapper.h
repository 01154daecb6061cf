#pragma once

#include "data/wrappers/gps_constants.h"
#include "engine/core/event.h"
#include "services/game_services.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace lochos {

class Component;

/// The game's only door to the game services: sign-in, cloud saved games and achievements. Any
/// callback may be empty. A saved-game step that fails signs the player out before it answers.
class GPSWrapper {
public:
    using Answer = GameServices::Answer;
    using GameAnswer = GameServices::GameAnswer;
    using DataAnswer =
        std::function<void(SavedGameStatus, const std::string &bytes, const SavedGame &)>;

    static bool PlayerLoggedIn();
    static Event<bool> &OnPlayerLoggedInValueChanged();
    static void LogInPlayer(bool debug, Answer onLogInCompleted);
    static void LogOutPlayer();
    /// Empty while nobody is signed in.
    static std::string UserEmail();

    /// What the analytics call the store of saved games.
    static std::string_view StoreName();
    static void OpenSavedGame(const std::string &filename, GameAnswer onSavedGameOpened);
    static void LoadGameData(const SavedGame &game, DataAnswer onSavedGameDataRead);
    /// An empty description becomes the time of saving.
    static void SaveGame(const SavedGame &game, std::string savedData,
                         std::chrono::milliseconds totalPlaytime, GameAnswer onSavedGameWritten,
                         std::string description = {});

    /// The screens open only for a player who is signed in, which the last callback is told.
    static void ShowSavedGamesUI(GameServices::Selection onSavedGameSelected,
                                 const Answer &onSavesOpened);
    static void ShowAchivementsGUI(const Answer &onAchOpened);

    /// Reports on the achievements of GPSConstants. A refusal is only logged and passed on.
    class Achivement {
    public:
        /// Seconds of game time for which delayed increments are gathered.
        static float &Delay();

        static void Unlock(std::string_view achivementID, Answer callback = {});
        /// Reveals a hidden achievement.
        static void Show(std::string_view achivementID, Answer callback = {});
        /// `progress` is in percent.
        static void ReportProgress(std::string_view achivementID, double progress,
                                   Answer callback = {});
        static void IncrementProgress(std::string_view achivementID, int steps,
                                      Answer callback = {});
        /// For events that come many times a second: their steps are summed and reported once,
        /// with the first callback. The wait runs on `context`, by default the game manager.
        static void IncrementProgressWithDelay(std::string_view achivementID, int steps,
                                               Answer callback = {}, Component *context = nullptr);
    };
};

} // namespace lochos
