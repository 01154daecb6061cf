/*
 * Keeps a player's profile, saved games and achievements in one folder. Public calls come in on
 * the main thread and pass through Request, which queues the file work on the disk queue and
 * brings status, result and damage reports back to the main thread. SignIn has to succeed first,
 * since Request refuses work while the address is empty. The work gets copies of what it needs and
 * leaves the service's own fields alone.
 */
#include "services/local/local_game_services.h"

#include "engine/core/log.h"
#include "services/local/saved_game_shelf.h"
#include "services/local/service_screens.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace lochos {
namespace {

using Folder = std::filesystem::path;

/// Where a request works: the profile's folder, and the damaged saved games found there.
struct Place {
    Folder folder;
    std::vector<SavedGameShelf::Damage> damaged;

    // The shelf gets a pointer to this list, so it must not outlive the place.
    SavedGameShelf Shelf() { return SavedGameShelf(folder / "saved-games", &damaged); }
};

/// The address of the folder's profile, which is made anew when there is none that reads.
std::string OpenProfile(const Folder &folder, const std::string &newEmail) {
    constexpr std::string_view FILE_NAME = "profile.json";
    TextStore store(folder);
    // Text that does not parse gives a discarded value instead of an exception, and find then
    // returns the end. A missing, empty or non-string address leads to a new profile in the same
    // way.
    const auto profile =
        nlohmann::json::parse(store.ReadSettingAside(FILE_NAME).value_or(""), nullptr, false);
    const auto found = profile.find("email");
    const auto *email = found == profile.end() ? nullptr : found->get_ptr<const std::string *>();
    if (email && !email->empty())
        return *email;
    const nlohmann::json fresh{{"email", newEmail}};
    // Stored before it is returned, so a failed write fails the sign-in and no address is handed
    // out that the next sign-in would not find.
    if (const std::error_code error = store.Write(FILE_NAME, fresh.dump(4)))
        throw std::system_error(error);
    return newEmail;
}

/// The status of `work` and its result. Its failures are the caller's to show, so only warnings.
template <class Work, class At> auto Attempt(const Work &work, At &place, const Folder &folder) {
    using Result = decltype(work(place));
    // A failure still needs a value to answer with, so whatever the work returns must be default
    // constructible.
    try {
        return std::pair(SavedGameStatus::Success, work(place));
    } catch (const std::exception &error) {
        Log::Warning("Game services in " + folder.string() + ": " + error.what());
        return std::pair(SavedGameStatus::InternalError, Result());
    }
}

auto AsAnswer(GameServices::Answer answer) {
    // The status can be dropped, because a failed or refused request carries a default result,
    // which for bool is false.
    return [answer = std::move(answer)](SavedGameStatus, bool done) { answer(done); };
}

} // namespace

LocalGameServices::LocalGameServices(Folder folder, bool offline, std::string newProfileEmail,
                                     std::vector<Achievement> achievements)
    : _folder(std::move(folder)), _offline(offline), _newProfileEmail(std::move(newProfileEmail)),
      _achievements(std::move(achievements)) {}

template <class Work, class Reply> void LocalGameServices::Request(Work work, Reply answer) {
    // Whether the player is signed in is settled here, when the request is made. Signing out later
    // does not stop work already queued.
    _disk.Run(
        [work = std::move(work), folder = _folder, signedIn = !_email.empty()] {
            // Declared outside Attempt, so that damage found before the work threw is still
            // reported.
            Place place{folder, {}};
            auto result =
                signedIn ? Attempt(work, place, folder)
                         : std::pair(SavedGameStatus::AuthenticationError, decltype(work(place))());
            return std::pair(std::move(result), std::move(place.damaged));
        },
        [self = Ref(this), answer = std::move(answer)](const auto &done) {
            // Damage is reported ahead of the answer. The service is checked again for each
            // report, as a handler could have let go of it, and the answer is given even if it is
            // gone.
            for (const SavedGameShelf::Damage &damage : done.second)
                if (self && self->onDamaged)
                    self->onDamaged(damage.name, damage.restored, damage.folder.string());
            answer(done.first.first, done.first.second);
        });
}

void LocalGameServices::SignIn(bool debug, Answer answer) {
    if (debug)
        Log::Info("Game services: signing in to " + _folder.string());
    const auto open = [offline = _offline, email = _newProfileEmail](const Folder &folder) {
        return offline ? std::string() : OpenProfile(folder, email);
    };
    // Queued directly, since Request would refuse it while signed out. Being offline and failing
    // to open the profile both end in an empty address, which is answered with false.
    _disk.Run([open, folder = _folder] { return Attempt(open, folder, folder).second; },
              [self = Ref(this), answer = std::move(answer)](const std::string &email) {
                  // Set before the answer, so that the callback can already make requests.
                  self->_email = email;
                  answer(!email.empty());
              });
}

void LocalGameServices::Open(const std::string &filename, GameAnswer answer) {
    Request([filename](Place &place) { return place.Shelf().Fetch(filename).game; },
            std::move(answer));
}

void LocalGameServices::Read(const SavedGame &game, BytesAnswer answer) {
    // Fetches again by filename, so the bytes are those stored when this work runs, not when the
    // game was opened.
    Request([game](Place &place) { return place.Shelf().Fetch(game.filename).bytes; },
            std::move(answer));
}

void LocalGameServices::Commit(const SavedGame &game, std::string bytes, GameAnswer answer) {
    SavedGameShelf::Version version{game, std::move(bytes)};
    // The date is that of the call, however long the work then waits in the queue.
    version.game.lastModified = std::chrono::system_clock::now();
    Request(
        [version = std::move(version)](Place &place) {
            // Fetching, comparing and storing form one job, so no other request of this service
            // can come between them.
            SavedGameShelf shelf = place.Shelf();
            // The same bytes again are no play: the saved game keeps its date and played time,
            // which would otherwise make it the newer, or the one played longer, for nothing.
            if (SavedGameShelf::Version stored = shelf.Fetch(version.game.filename);
                !stored.bytes.empty() && stored.bytes == version.bytes)
                return stored.game;
            return shelf.Put(version);
        },
        std::move(answer));
}

// The result points into the service's own list, so queued work must take a copy.
const Achievement *LocalGameServices::Find(std::string_view id) const {
    const auto found = std::ranges::find(_achievements, id, &Achievement::id);
    return found == _achievements.end() ? nullptr : &*found;
}

void LocalGameServices::Advance(const Achievement *achievement, std::function<double(int)> next,
                                Answer answer) {
    // The answer is true for a known achievement once the book has been dealt with, even if the
    // count did not move.
    Request(
        [known = achievement ? std::optional(*achievement) : std::nullopt,
         next = std::move(next)](const Place &place) {
            if (known)
                AchievementBook(place.folder).Advance(*known, next);
            return known.has_value();
        },
        AsAnswer(std::move(answer)));
}

void LocalGameServices::ReportProgress(std::string_view achievement, double percent,
                                       Answer answer) {
    // An infinite or NaN percentage is refused like an unknown id, since NaN would pass through
    // the book's clamp and has no integer value.
    const Achievement *found = std::isfinite(percent) ? Find(achievement) : nullptr;
    // This is a total, not an addition. For a goal of 20, 30 percent gives 6 steps, and a player
    // with 8 done stays at 8.
    const double steps = found ? found->Goal() * percent / 100 : 0;
    Advance(
        found, [steps](int) { return steps; }, std::move(answer));
}

void LocalGameServices::Increment(std::string_view achievement, int steps, Answer answer) {
    const Achievement *found = Find(achievement);
    // Refuses achievements not counted in steps, and negative steps; 0 steps still reveals one.
    // The sum is made in double, so a huge increment cannot overflow before the book limits it to
    // the goal.
    Advance(
        found && found->steps > 0 && steps >= 0 ? found : nullptr,
        [steps](double done) { return done + steps; }, std::move(answer));
}

void LocalGameServices::ShowSavedGames(const SavedGamesRequest &request, Selection answer) {
    const auto remove = [self = Ref(this)](const SavedGame &game, Answer removed) {
        self->Request(
            [game](Place &place) {
                place.Shelf().Delete(game.filename);
                return true;
            },
            AsAnswer(std::move(removed)));
    };
    Request([](Place &place) { return place.Shelf().List(); },
            [request, remove, answer = std::move(answer)](SavedGameStatus status,
                                                          std::vector<SavedGame> games) {
                // Only a page that cannot be shown is answered here. Otherwise the page takes over
                // the answer.
                if (status != SavedGameStatus::Success || !ServiceScreens::Current()) {
                    answer(SelectionStatus::Failed, {});
                    return;
                }
                // The smaller of the two sizes keeps resize from adding blank games: with 3 stored
                // and 5 allowed, 3 are shown. With 8 stored, the last 3 of the list are dropped.
                games.resize(std::min(games.size(), static_cast<std::size_t>(request.mostShown)));
                ServiceScreens::Current()->Show(
                    SavedGamesPage{request, std::move(games), remove, answer});
            });
}

void LocalGameServices::ShowAchievements() {
    Request([](const Place &place) { return AchievementBook(place.folder).Read(); },
            [self = Ref(this)](SavedGameStatus status, const AchievementBook::Steps &steps) {
                // There is no callback to tell, so a failed or refused request simply shows
                // nothing.
                if (status == SavedGameStatus::Success && ServiceScreens::Current())
                    ServiceScreens::Current()->Show(AchievementsPage{self->_achievements, steps});
            });
}

} // namespace lochos
