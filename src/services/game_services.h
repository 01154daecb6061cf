#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace lochos {

/// The description of one opened saved game.
struct SavedGame {
    std::string filename;
    std::string description;
    std::chrono::milliseconds totalTimePlayed{};
    std::chrono::system_clock::time_point lastModified;
};

enum class SavedGameStatus { Success, Timeout, InternalError, AuthenticationError, BadInput };
enum class SelectionStatus { SavedGameSelected, UserClosed, Failed };

/// What the screen of saved games shows and offers.
struct SavedGamesRequest {
    std::string title;
    int mostShown = 0;
    bool offerCreate = false;
    bool offerDelete = false;
};

/// The service that signs the player in and keeps saved games and achievements. Every request
/// with a callback is answered exactly once, later, on the main thread.
class GameServices {
public:
    using Answer = std::function<void(bool success)>;
    using GameAnswer = std::function<void(SavedGameStatus, const SavedGame &)>;
    using BytesAnswer = std::function<void(SavedGameStatus, const std::string &bytes)>;
    using Selection = std::function<void(SelectionStatus, const SavedGame &)>;

    virtual ~GameServices() = default;

    /// Hears, on the main thread, of each saved game found damaged as a request is answered.
    std::function<void(const std::string &filename, bool restored, const std::string &keptIn)>
        onDamaged;

    /// `debug` turns the service's own log lines on.
    virtual void SignIn(bool debug, Answer answer) = 0;
    virtual void SignOut() = 0;
    /// Empty while nobody is signed in.
    virtual std::string UserEmail() const = 0;

    /// What the analytics call the store of saved games.
    virtual std::string_view StoreName() const = 0;
    /// A new name opens empty. Of diverging versions, the one played longest is kept.
    virtual void Open(const std::string &filename, GameAnswer answer) = 0;
    virtual void Read(const SavedGame &game, BytesAnswer answer) = 0;
    /// Stores the bytes with the played time and description that `game` holds.
    virtual void Commit(const SavedGame &game, std::string bytes, GameAnswer answer) = 0;

    /// 0 percent reveals an achievement, and 100 unlocks it.
    virtual void ReportProgress(std::string_view achievement, double percent, Answer answer) = 0;
    virtual void Increment(std::string_view achievement, int steps, Answer answer) = 0;

    virtual void ShowSavedGames(const SavedGamesRequest &request, Selection answer) = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace lochos
