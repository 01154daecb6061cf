#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_store.h"
#include "support/test_app.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lochos {
namespace {

struct TextStoreTest : testing::Test {
    test::TempDir dir;
    TextStore store{dir.Path() / "prefs"};
};

TEST_F(TextStoreTest, KeepsTheExactTextAndTheOneBefore) {
    const std::string bytes("two\r\n\0\xFF", 7);
    EXPECT_EQ(store.Read("Key"), std::nullopt);
    ASSERT_FALSE(store.Write("Key", "one"));
    ASSERT_FALSE(store.Write("Key", bytes));
    EXPECT_EQ(ReadFile(dir.Path() / "prefs/Key"), bytes);
    EXPECT_EQ(store.ReadBackup("Key"), "one");

    ASSERT_FALSE(store.SetAside("Key"));
    ASSERT_FALSE(store.Write("Key", "three"));
    EXPECT_EQ(store.ReadBackup("Key"), "one");
    EXPECT_EQ(store.Read("Key.unreadable.1"), bytes);
    EXPECT_THROW((void)store.Write("../Key", ""), std::invalid_argument);
}

TEST_F(TextStoreTest, AFullDiskIsReportedAndLeavesTheOldText) {
    ASSERT_FALSE(store.Write("Key", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::error_code error = store.Write("Key", "longer than there is room for");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_TRUE(error);
    EXPECT_EQ(store.Read("Key"), "old");
}

TEST_F(TextStoreTest, AKillAtAnyMomentLeavesAWholeText) {
    const std::array texts{std::string(200'000, 'a'), std::string(100'000, 'b')};
    ASSERT_FALSE(store.Write("Key", texts[0]));
    for (unsigned round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes until it is killed.
        for (unsigned i = 0; writer == 0; ++i) // NOLINT(bugprone-infinite-loop)
            (void)store.Write("Key", texts[i % 2]);
        usleep(500 + round * 377);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto text = store.Read("Key");
        ASSERT_TRUE(text == texts[0] || text == texts[1]) << "round " << round;
    }
}

/// The id of a process that has ended.
pid_t Dead() {
    const pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    return dead;
}

std::size_t LinksIn(const std::filesystem::path &folder) {
    return std::ranges::count_if(std::filesystem::directory_iterator(folder),
                                 [](const auto &entry) { return entry.is_symlink(); });
}

TEST_F(TextStoreTest, NeverWritesThroughALinkNorRemovesOneWhereItWrites) {
    namespace fs = std::filesystem;
    ASSERT_FALSE(store.Write("Key", "old"));
    const fs::path elsewhere = dir.Path() / "elsewhere";
    ASSERT_FALSE(WriteFileSafely(elsewhere, "not ours"));
    // The very names that this process's writes take next, but for every eighth.
    std::size_t planted = 0;
    for (unsigned number = 1; number < 4000; ++number)
        for (const char *file : {"Key", "Key.bak"})
            if (number % 8 != 0 && ++planted)
                fs::create_symlink(
                    elsewhere, store.PathOf(fmt::format("{}.{}-{}.tmp", file, getpid(), number)));

    for (const char *text : {"new", "newer", "newest"})
        ASSERT_FALSE(store.Write("Key", text)) << text;
    EXPECT_EQ(ReadFile(elsewhere), "not ours");
    EXPECT_EQ(store.Read("Key"), "newest");
    EXPECT_EQ(store.ReadBackup("Key"), "newer");
    EXPECT_EQ(LinksIn(dir.Path() / "prefs"), planted);
}

TEST_F(TextStoreTest, ClearsOnlyTheTemporaryFilesOfItsOwnTextsThatKilledWritersLeft) {
    namespace fs = std::filesystem;
    const pid_t dead = Dead();
    const fs::path elsewhere = dir.Path() / "elsewhere";
    ASSERT_FALSE(WriteFileSafely(elsewhere, "not ours"));
    const auto name = [dead](std::string_view pattern, pid_t writer = 0) {
        return fmt::format(fmt::runtime(pattern), writer ? writer : dead);
    };
    enum Kind { File, Folder, Link };
    const struct {
        std::string name;
        Kind kind;
        bool removed;
    } cases[]{
        {name("Key.{}-1.tmp"), File, true},
        {name("Key.bak.{}-7.tmp"), File, true},
        {name("Key.{}-2.tmp"), Folder, false},
        {name("Key.{}-3.tmp"), Link, false},
        {name("Key.{}-4.tmp", getpid()), File, false},
        {name("Key.{}-5.tmp", getppid()), File, false},
        {name("Other.{}-2.tmp"), File, false},
        {name("photo.{}-2.tmp"), File, false},
        {name("report.odt.{}-1.tmp"), File, false},
        {name("cache.{}-2.tmp"), Folder, false},
        {name("xKey.{}-1.tmp"), File, false},
        {name("Key.{}-1x.tmp"), File, false},
        {name("Key.x{}-1.tmp"), File, false},
        {name("Key.{}--1.tmp"), File, false},
        {name("Key.{}-.tmp"), File, false},
        {name("Key.{}.tmp"), File, false},
        {name("Key.{}-1.tmp.tmp"), File, false},
    };
    for (const auto &left : cases) {
        const fs::path path = store.PathOf(left.name);
        if (left.kind == File)
            ASSERT_FALSE(WriteFileSafely(path, "left"));
        else if (left.kind == Folder)
            fs::create_directories(path);
        else
            fs::create_symlink(elsewhere, path);
    }

    ASSERT_FALSE(store.Write("Key", "new"));
    ASSERT_FALSE(store.Write("Key", "newer"));
    for (const auto &left : cases)
        EXPECT_NE(fs::exists(fs::symlink_status(store.PathOf(left.name))), left.removed)
            << left.name;
    EXPECT_EQ(ReadFile(elsewhere), "not ours");

    // A text's own are cleared when it is written.
    ASSERT_FALSE(store.Write("Other", "text"));
    EXPECT_FALSE(fs::exists(store.PathOf(name("Other.{}-2.tmp"))));
}

TEST(AppendToFileTest, AddsToAFileOfItsOwnAndToNothingElse) {
    namespace fs = std::filesystem;
    const test::TempDir dir;
    const fs::path file = dir.Path() / "lines";
    ASSERT_FALSE(AppendToFile(file, "one\n"));
    ASSERT_FALSE(AppendToFile(file, "two\n"));
    EXPECT_EQ(ReadFile(file), "one\ntwo\n");

    const fs::path elsewhere = dir.Path() / "elsewhere";
    ASSERT_FALSE(WriteFileSafely(elsewhere, "not ours"));
    fs::create_symlink(elsewhere, dir.Path() / "link");
    fs::create_symlink(dir.Path() / "nothing", dir.Path() / "dangling");
    ASSERT_EQ(mkfifo((dir.Path() / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir.Path() / "folder");
    for (const char *name : {"link", "dangling", "pipe", "folder"})
        EXPECT_TRUE(AppendToFile(dir.Path() / name, "line\n")) << name;
    EXPECT_EQ(ReadFile(elsewhere), "not ours");
    EXPECT_FALSE(fs::exists(dir.Path() / "nothing"));
}

TEST_F(TextStoreTest, TwoWritersAtOnceNeverTearATextNorFail) {
    const std::array texts{std::string(300'000, 'a'), std::string(200'000, 'b')};
    std::array<pid_t, 2> writers{};
    for (std::size_t i = 0; i < writers.size(); ++i) {
        writers.at(i) = fork();
        ASSERT_GE(writers.at(i), 0);
        if (writers.at(i) == 0) {
            int failures = 0;
            for (int round = 0; round < 200; ++round)
                failures += store.Write("Key", texts.at(i)) ? 1 : 0;
            _exit(failures);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "failed writes: " << WEXITSTATUS(status);
    }
    for (const auto &text : {store.Read("Key"), store.ReadBackup("Key")})
        EXPECT_TRUE(text == texts[0] || text == texts[1]) << (text ? text->size() : 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "prefs"), {}), 2);
}

TEST(FolderLockTest, OneProcessAtATimeHoldsAFolderAndAReadOnlyOneNeedsNoLock) {
    const test::TempDir dir;
    std::optional<FolderLock> first(dir.Path() / "user");
    EXPECT_THAT([&dir] { FolderLock second(dir.Path() / "user"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("another copy of the game is already using")));
    first.reset();
    first.emplace(dir.Path() / "user");

    // A folder where not even the lock can be made.
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "file", ""));
    EXPECT_NO_THROW(FolderLock(dir.Path() / "file/user"));
}

/// Whether a second lock of the folder is refused as another copy's, while the first lives.
bool KeepsOthersOut(const std::filesystem::path &folder) {
    const FolderLock first(folder);
    try {
        const FolderLock second(folder);
    } catch (const std::runtime_error &error) {
        return std::string_view(error.what()).starts_with("another copy of the game");
    }
    return false;
}

TEST(FolderLockTest, WhatLiesInTheLocksPlaceIsReplacedAndNeverTurnsTheLockOff) {
    namespace fs = std::filesystem;
    const test::TempDir dir;
    const fs::path elsewhere = dir.Path() / "elsewhere";
    ASSERT_FALSE(WriteFileSafely(elsewhere, "not ours"));
    const std::function<void(const fs::path &)> plants[]{
        [&](const fs::path &lock) { fs::create_symlink(elsewhere, lock); },
        [&](const fs::path &lock) { fs::create_symlink(dir.Path() / "nothing", lock); },
        [&](const fs::path &lock) { fs::create_symlink(dir.Path(), lock); },
        [](const fs::path &lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
    };
    for (std::size_t i = 0; i < std::size(plants); ++i) {
        const fs::path folder = dir.Path() / fmt::format("user{}", i);
        fs::create_directories(folder);
        plants[i](folder / "lock");
        EXPECT_TRUE(KeepsOthersOut(folder)) << i;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "lock"))) << i;
    }
    EXPECT_EQ(ReadFile(elsewhere), "not ours");
    EXPECT_FALSE(fs::exists(dir.Path() / "nothing"));
}

TEST(FolderLockTest, ACopyStoppedWhileItTakesTheLockHoldsNoOtherUp) {
    const test::TempDir dir;
    const std::filesystem::path folder = dir.Path() / "user";
    std::filesystem::create_directories(folder);
    const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(KeepsOthersOut(folder));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    close(held);
}

/// Runs `check` in a process of another user than the owner of the files, when this one may
/// read anything: only then is a refusal to open seen. Returns what `check` returns.
bool AsAnotherUser(const std::function<bool()> &check) {
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0)
        _exit(setgid(65534) == 0 && setuid(65534) == 0 && check() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, ALockThatCannotBeTakenIsARefusalThatSaysWhy) {
    namespace fs = std::filesystem;
    const test::TempDir dir;
    const auto refusal = [](const fs::path &folder) {
        try {
            const FolderLock lock(folder);
        } catch (const std::runtime_error &error) {
            return std::string(error.what());
        }
        return std::string();
    };

    // Another user's lock, which no one else may open.
    const fs::path theirs = dir.Path() / "theirs";
    (void)FolderLock(theirs);
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(theirs, fs::perms::all);
    fs::permissions(theirs / "lock", fs::perms::none);
    EXPECT_TRUE(AsAnotherUser([&] {
        const std::string said = refusal(theirs);
        return said.find((theirs / "lock").string()) != said.npos &&
               said.find("Permission denied") != said.npos &&
               said.find("another user") != said.npos;
    }));

    // A folder in the lock's place.
    const fs::path blocked = dir.Path() / "blocked";
    fs::create_directories(blocked / "lock");
    EXPECT_THAT(refusal(blocked), testing::HasSubstr((blocked / "lock").string()));

    // A folder that can hold no file is still used as it is.
    const fs::path readOnly = dir.Path() / "read-only";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(AsAnotherUser([&] { return refusal(readOnly).empty(); }));
}

TEST_F(TextStoreTest, AFileThatCannotBeReadIsNotTakenForAMissingOneNorBlocksTheNextWrite) {
    namespace fs = std::filesystem;
    ASSERT_FALSE(store.Write("Key", "older"));
    ASSERT_FALSE(store.Write("Key", "old"));
    fs::remove(store.PathOf("Key"));
    fs::create_directories(store.PathOf("Key"));
    ASSERT_FALSE(WriteFileSafely(store.PathOf("Key") / "inside", "kept"));
    EXPECT_THROW(store.Read("Key"), std::system_error);
    ASSERT_EQ(mkfifo(store.PathOf("Pipe").c_str(), 0644), 0);
    EXPECT_THROW(store.Read("Pipe"), std::system_error);

    EXPECT_FALSE(store.Write("Key", "text"));
    EXPECT_EQ(store.Read("Key"), "text");
    EXPECT_EQ(store.ReadBackup("Key"), "older");
    EXPECT_EQ(ReadFile(store.PathOf("Key.unreadable.1") / "inside"), "kept");
}

TEST(ResourcesTest, PathsAreKeysThatNeverReachTheFileSystem) {
    const test::TempDir dir;
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "TextAssets/Maps/[ (TOP) ] (1).xml", "map"));
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "TextAssets/Maps2/other.xml", "other"));
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "secret", "secret"));
    Resources resources(dir.Path());

    EXPECT_EQ(resources.LoadText("TextAssets\\Maps\\[ (TOP) ] (1)"), "map");
    EXPECT_THAT(resources.TextsIn("TextAssets\\Maps"), testing::SizeIs(1));
    EXPECT_EQ(resources.LoadText("TextAssets/../secret"), std::nullopt);

    const Template spear = resources.RegisterTemplate("Prefabs/Spear", [](Node &) {});
    EXPECT_EQ(resources.LoadTemplate("Prefabs\\Spear"), spear);
    EXPECT_THROW(resources.LoadTemplate("Prefabs/Sword"), std::runtime_error);
}

} // namespace
} // namespace lochos
