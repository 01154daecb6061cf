/*
 * Checks the services that keep their data in local folders: saved games, sign-in, achievements
 * and analytics. The shelf tests work directly on temporary folders, which they damage or fill by
 * hand. The others start a whole app, go through the static wrappers, let frames pass so that the
 * answers arrive, and then read the files in the profile folder or the log. Restarting the app
 * shows what has reached the disk.
 */
#include "data/wrappers/analytics_wrapper.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "services/local/achievements.h"
#include "services/local/saved_game_shelf.h"
#include "services/services.h"
#include "support/test_app.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sys/stat.h>

namespace lochos {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Achivement = GPSWrapper::Achivement;

// Every version carries the same name, so versions made here compete for one game and differ in
// time played and bytes.
SavedGameShelf::Version Played(std::chrono::milliseconds time, std::string bytes) {
    return {{"Game", "A game", time, std::chrono::system_clock::now()}, std::move(bytes)};
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file on
// return.
void Overwrite(const fs::path &file, std::string_view text) { std::ofstream(file) << text; }

TEST(SavedGameShelf, OfDivergingCopiesTheOnePlayedLongestWinsAndNoneIsLost) {
    for (const auto &[theirTime, winner] : {std::pair(9min, "theirs"), std::pair(1min, "ours")}) {
        const test::TempDir here;
        const test::TempDir there;
        SavedGameShelf shelf(here.Path());
        shelf.Put(Played(5min, "ours"));
        SavedGameShelf(there.Path()).Put(Played(theirTime, "theirs"));
        // Their file lands beside ours under another name, as a folder synced between two machines
        // may leave it. The shelf has to see it as a second copy of the same game.
        fs::copy(there.Path() / "Game", here.Path() / "Game (conflicted copy)");

        EXPECT_EQ(shelf.Fetch("Game").bytes, winner);
        // The late version has 2 minutes and loses to either winner, so Put returns the time of
        // the version that stays: 9 minutes in the first round, 5 in the second.
        EXPECT_EQ(shelf.Put(Played(2min, "late")).totalTimePlayed, std::max(theirTime, 5min));
        EXPECT_EQ(shelf.Fetch("Game").bytes, winner);
        EXPECT_EQ(shelf.List().size(), 1U);
        // Two versions lost, the weaker of the first two copies and the late one, and both are
        // kept here.
        EXPECT_EQ(std::distance(fs::directory_iterator(here.Path() / "superseded"), {}), 2);
    }
}

TEST(SavedGameShelf, ATornFileGivesWayToItsBackupAndWithoutOneIsAFailure) {
    const test::TempDir dir;
    SavedGameShelf shelf(dir.Path());
    // Cutting off the last byte is enough to make the file count as damaged.
    const auto tear = [&] {
        fs::resize_file(dir.Path() / "Game", file_size(dir.Path() / "Game") - 1);
    };

    shelf.Put(Played(1min, "first"));
    tear();
    EXPECT_ANY_THROW(shelf.Fetch("Game"));

    // The third Put leaves the second version as the backup. The line break in its bytes shows
    // that they come back whole.
    shelf.Put(Played(2min, "second\nline"));
    shelf.Put(Played(3min, "third"));
    tear();
    EXPECT_EQ(shelf.Fetch("Game").bytes, "second\nline");

    shelf.Delete("Game");
    // Delete has to take the backup too, or Fetch would bring the game back. A game that does not
    // exist gives empty bytes and no exception.
    EXPECT_EQ(shelf.Fetch("Game").bytes, "");
    // A name that leads out of the folder is refused with an exception.
    EXPECT_ANY_THROW(shelf.Fetch("../Game"));
}

TEST(SavedGameShelf, WhatElseLiesInTheFolderIsPassedOverAndAnOwnFileThatIsNoneIsDamage) {
    const test::TempDir dir;
    SavedGameShelf(dir.Path()).Put(Played(1min, "first"));
    // The second Put turns the first version into the backup, which is needed once the main file
    // is replaced below.
    SavedGameShelf(dir.Path()).Put(Played(2min, "second"));
    // This link points to itself, so following it ends in an error that must not stop the listing.
    fs::create_symlink("loop", dir.Path() / "loop");
    fs::create_symlink(dir.Path() / "nowhere", dir.Path() / "gone");
    fs::create_symlink(dir.Path() / "Game", dir.Path() / "Game (link)");
    fs::create_directories(dir.Path() / "photos");
    Overwrite(dir.Path() / "notes.txt", "the player's own");
    Overwrite(dir.Path() / "huge", "");
    // Grows the file to 2 GiB without writing the bytes, which on most file systems takes hardly
    // any disk space.
    fs::resize_file(dir.Path() / "huge", 2ULL << 30);
    // Opening a pipe to read blocks until somebody writes to it, so a shelf that tried would hang
    // the test.
    ASSERT_EQ(mkfifo((dir.Path() / "pipe").c_str(), 0644), 0);
    // The shelf keeps the pointer and adds to the list during later calls, so the list is declared
    // first and outlives it.
    std::vector<SavedGameShelf::Damage> damaged;
    SavedGameShelf shelf(dir.Path(), &damaged);
    EXPECT_EQ(shelf.Fetch("Game").bytes, "second");
    EXPECT_EQ(shelf.List().size(), 1U);
    EXPECT_THAT(damaged, testing::IsEmpty());

    // A pipe, say, in the place of the game's own file is told, and its backup used.
    fs::remove(dir.Path() / "Game");
    ASSERT_EQ(mkfifo((dir.Path() / "Game").c_str(), 0644), 0);
    EXPECT_EQ(shelf.Fetch("Game").bytes, "first");
    ASSERT_EQ(damaged.size(), 1U);
    EXPECT_EQ(damaged[0].name, "Game");
    EXPECT_TRUE(damaged[0].restored);
    // The pipe was renamed and not deleted, which frees the name for the restored game.
    EXPECT_TRUE(fs::is_fifo(dir.Path() / "Game.unreadable.1"));
    EXPECT_EQ(ReadFile(dir.Path() / "notes.txt"), "the player's own");
}

class LocalServices : public testing::Test {
protected:
    // Throws if no answer has come after the frames. The check before them makes sure that the
    // callback does not run inside the call.
    bool SignIn() {
        std::optional<bool> answer;
        GPSWrapper::LogInPlayer(false, [&answer](bool success) { answer = success; });
        EXPECT_FALSE(answer) << "answers come later";
        app.Frames();
        return answer.value();
    }
    fs::path Profile() const { return app.UserDir() / "services"; }

    test::TestApp app;
};

TEST_F(LocalServices, SignInFailsOfflineOrWhereNoProfileCanBeMade) {
    // A plain file stands where a folder is needed, so no profile can be created beneath it.
    Overwrite(app.UserDir() / "file", "");
    Services::Start({.profileDir = app.UserDir() / "file/profile"});
    EXPECT_FALSE(SignIn());
    Services::Start({.profileDir = {}, .offline = true});
    EXPECT_FALSE(SignIn());
    EXPECT_EQ(GPSWrapper::UserEmail(), "");

    Services::Start({.profileDir = app.UserDir() / "synced"});
    EXPECT_TRUE(SignIn());
    EXPECT_TRUE(exists(app.UserDir() / "synced/profile.json"));
}

TEST_F(LocalServices, AchievementsCountUpToTheirGoalAndOutlastTheRun) {
    std::vector<bool> answers;
    const auto note = [&answers](bool accepted) { answers.push_back(accepted); };
    Achivement::Unlock(GPSConstants::achievement_swamp, note);
    ASSERT_TRUE(SignIn());
    Achivement::Unlock(GPSConstants::achievement_welcome, note);
    Achivement::Show(GPSConstants::achievement_hoplite, note);
    Achivement::ReportProgress(GPSConstants::achievement_runner, 50, note);
    Achivement::IncrementProgress(GPSConstants::achievement_experienced, 4, note);
    Achivement::IncrementProgress(GPSConstants::achievement_grassland, 1, note);
    Achivement::Unlock("no such thing", note);
    app.Frames();
    // The answers come in the order of the calls. The unlock before the sign-in, the step on
    // grassland and the unknown name are refused.
    EXPECT_THAT(answers, ElementsAre(false, true, true, true, true, false, false));

    app.Restart();
    ASSERT_TRUE(SignIn());
    // A report lower than the earlier 50 takes nothing back, so runner stays at 25 steps.
    Achivement::ReportProgress(GPSConstants::achievement_runner, 10);
    // Added to the 4 steps from before, this would overflow 32 bits. The count has to stop at the
    // goal of 10.
    Achivement::IncrementProgress(GPSConstants::achievement_experienced, INT32_MAX);
    app.Restart();
    const AchievementBook::Steps expected{
        {"welcome", 1}, {"hoplite", 0}, {"runner", 25}, {"experienced", 10}};
    EXPECT_EQ(AchievementBook(Profile()).Read(), expected);

    // A set drops repeated ids, so the count below also fails if two achievements share one.
    std::set<std::string> defined;
    for (const Achievement &one : LoadAchievements(FindDataDir() / "services/achievements.json"))
        defined.insert(one.id);
    EXPECT_EQ(defined.size(), 32U);
}

TEST_F(LocalServices, DelayedIncrementsAreSummedAndWaitInGameTime) {
    ASSERT_TRUE(SignIn());
    auto &host = Node::Create("Host").Add<Component>();
    std::vector<std::string> lines;
    Log::OnEntry().Add(&host, [&](const LogEntry &entry) { lines.emplace_back(entry.message); });
    for (const int steps : {1, 2, 3})
        Achivement::IncrementProgressWithDelay(GPSConstants::achievement_thanatos, steps, {},
                                               &host);

    // With game time stopped, two seconds bring no line. At normal speed 1.2 seconds are enough,
    // and the three calls arrive as one of 1 + 2 + 3 = 6.
    Time::SetScale(0);
    app.Seconds(2);
    EXPECT_THAT(lines, ElementsAre());
    Time::SetScale(1);
    app.Seconds(1.2F);
    EXPECT_THAT(
        lines,
        ElementsAre("------------IncrementProgressWithDelay for achivementID: thanatos by: 6",
                    "------------thanatos   progress incremented: +6"));
    // The log listener belongs to the host and writes to the local list, so the host goes while
    // the list still exists.
    host.DestroyImmediate();
}

TEST_F(LocalServices, AnalyticsWaitUntilReadyAndKeepTheNewestEventsWithinTheLimit) {
    const fs::path file = Profile() / "analytics.jsonl";
    AnalyticsWrapper::Init();
    AnalyticsWrapper::LogLocalSavedDataEvent(1, "Early");
    app.Frames();
    EXPECT_EQ(file_size(file), 0U);

    // Enough events to exceed the size limit, as the smaller count of lines below confirms. No
    // frame passes before the file is read, so they are written as they are logged.
    constexpr int EVENTS = 4000;
    for (int i = 1; i <= EVENTS; ++i)
        AnalyticsWrapper::LogRemoteLoadedDataEvent(i, "Store");
    EXPECT_LE(file_size(file), Services::Get().config.largestAnalyticsFile);

    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::json::parse(line));
    ASSERT_LT(events.size(), EVENTS);
    EXPECT_EQ(events.back()["event"], "LoadDataRemoteOperation");
    EXPECT_EQ(events.back()["parameters"],
              nlohmann::json({{"BytesRead", EVENTS}, {"StoreName", "Store"}}));
}

TEST_F(LocalServices, AnalyticsThatCannotWriteAreLoggedOnceButNeverShownAndDropEverything) {
    std::vector<std::string> warnings;
    // Declared after the list that its callback fills, so it is destroyed first.
    const Object listener;
    Log::OnEntry().Add(&listener, [&warnings](const LogEntry &entry) {
        if (entry.type == LogType::Warning)
            warnings.emplace_back(entry.message);
    });
    // A link leads elsewhere, where the game has nothing to write.
    const fs::path elsewhere = app.UserDir() / "elsewhere";
    Overwrite(elsewhere, "not ours");
    const auto link = [this](const fs::path &target) {
        fs::create_directories(Profile());
        fs::create_symlink(target, Profile() / "analytics.jsonl");
    };
    // In turn: a file in place of the folder, a folder in place of the file, a link to an existing
    // file and a link to nothing.
    const std::function<void()> blockers[]{
        [this] { Overwrite(Profile(), "a file in the folder's place"); },
        [this] { fs::create_directories(Profile() / "analytics.jsonl"); }, [&] { link(elsewhere); },
        [&] { link(app.UserDir() / "nothing"); }};
    for (const auto &block : blockers) {
        warnings.clear();
        // Removes a link itself and not its target, so the file elsewhere lasts through all
        // rounds.
        fs::remove_all(Profile());
        block();
        AnalyticsWrapper::Init();
        app.Frames();
        AnalyticsWrapper::LogLocalSavedDataEvent(1, "Store");
        app.Frames();
        EXPECT_FALSE(AnalyticsWrapper::Initialited());
        // Exactly one warning, although an event was logged after the failed start as well.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("UnavailablePermission")));
        // Every error line is put before the player.
        EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
    }
    EXPECT_EQ(ReadFile(elsewhere), "not ours");
    // Opening a dangling link to write would create its target, so this shows that the link was
    // not followed.
    EXPECT_FALSE(fs::exists(app.UserDir() / "nothing"));
}

} // namespace
} // namespace lochos
