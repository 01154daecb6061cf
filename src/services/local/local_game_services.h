#pragma once

#include "engine/core/object.h"
#include "services/game_services.h"
#include "services/local/achievements.h"
#include "services/local/disk_queue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lochos {

/// Game services that sign in to a profile in a folder, and keep its saved games and achievements
/// there. The first sign-in makes the profile.
class LocalGameServices : public GameServices, public Object {
public:
    LocalGameServices(std::filesystem::path folder, bool offline, std::string newProfileEmail,
                      std::vector<Achievement> achievements);

    void SignIn(bool debug, Answer answer) override;
    void SignOut() override { _email.clear(); }
    std::string UserEmail() const override { return _email; }

    std::string_view StoreName() const override { return "LocalProfile"; }
    void Open(const std::string &filename, GameAnswer answer) override;
    void Read(const SavedGame &game, BytesAnswer answer) override;
    /// Bytes that the saved game holds already leave it as it is, and are answered with it.
    void Commit(const SavedGame &game, std::string bytes, GameAnswer answer) override;

    void ReportProgress(std::string_view achievement, double percent, Answer answer) override;
    void Increment(std::string_view achievement, int steps, Answer answer) override;

    void ShowSavedGames(const SavedGamesRequest &request, Selection answer) override;
    void ShowAchievements() override;

private:
    /// Runs `work(folder)` off the main thread, and later `answer(status, its result)`.
    template <class Work, class Reply> void Request(Work work, Reply answer);
    const Achievement *Find(std::string_view id) const;
    /// A null achievement is refused.
    void Advance(const Achievement *achievement, std::function<double(int)> next, Answer answer);

    std::filesystem::path _folder;
    bool _offline;
    std::string _newProfileEmail;
    std::vector<Achievement> _achievements;
    /// Empty while signed out.
    std::string _email;
    DiskQueue _disk;
};

} // namespace lochos
