/*
 * Tests how texts, appended lines, folder locks and resources behave on a real file system, each
 * in a temporary folder of its own. The tests plant links, pipes, folders and leftovers where the
 * code wants to write, or limit the file size, and then look at both the result and the files
 * around it. Forked processes play writers and lock holders that are killed or compete. The write
 * functions return an error that is false on success, hence the many ASSERT_FALSE around calls
 * that must work.
 */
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
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lochos {
namespace {

struct TextStoreTest : testing::Test {
    // Comes before `store`, which takes its path from it and so needs it to be built first.
    test::TempDir dir;
    TextStore store{dir.Path() / "prefs"};
};

TEST_F(TextStoreTest, KeepsTheExactTextAndTheOneBefore) {
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end after five of the seven bytes.
    const std::string bytes("two\r\n\0\xFF", 7);
    EXPECT_EQ(store.Read("Key"), std::nullopt);
    ASSERT_FALSE(store.Write("Key", "one"));
    ASSERT_FALSE(store.Write("Key", bytes));
    EXPECT_EQ(ReadFile(dir.Path() / "prefs/Key"), bytes);
    EXPECT_EQ(store.ReadBackup("Key"), "one");

    // The current text moves to "Key.unreadable.1". The next write then finds nothing to back up
    // and leaves the older backup "one" alone.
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
    // Only the soft limit is lowered. A process without privileges could not raise the hard one
    // again.
    const rlimit tiny{8, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the test process. With the signal
    // ignored, the write fails with an error code instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::error_code error = store.Write("Key", "longer than there is room for");
    // The limit is lifted before the checks, as their own output may go to a file too.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_TRUE(error);
    EXPECT_EQ(store.Read("Key"), "old");
}

TEST_F(TextStoreTest, AKillAtAnyMomentLeavesAWholeText) {
    // The texts differ in letter and in length, so a cut or mixed file equals neither of them.
    const std::array texts{std::string(200'000, 'a'), std::string(100'000, 'b')};
    ASSERT_FALSE(store.Write("Key", texts[0]));
    for (unsigned round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes until it is killed.
        for (unsigned i = 0; writer == 0; ++i) // NOLINT(bugprone-infinite-loop)
            (void)store.Write("Key", texts[i % 2]);
        // The wait grows from 500 to 7663 microseconds over the 20 rounds, so the kills land at
        // different moments of a write.
        usleep(500 + round * 377);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone; the read below must not race with it.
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
    // Until it is waited for, an ended child stays a zombie whose id still counts as a process.
    waitpid(dead, nullptr, 0);
    return dead;
}

std::size_t LinksIn(const std::filesystem::path &folder) {
    // is_symlink looks at the entry itself and not at its target, so links that lead nowhere are
    // counted too.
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
    // Numbers 1 to 7 are taken and 8 is free, and so on, for the text and its backup alike. A
    // write has to pass over the taken names until it finds a free one, without following or
    // deleting any link.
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
    // As many links as were planted: no write removed one on its way, and none was left by the
    // store.
    EXPECT_EQ(LinksIn(dir.Path() / "prefs"), planted);
}

TEST_F(TextStoreTest, ClearsOnlyTheTemporaryFilesOfItsOwnTextsThatKilledWritersLeft) {
    namespace fs = std::filesystem;
    const pid_t dead = Dead();
    const fs::path elsewhere = dir.Path() / "elsewhere";
    ASSERT_FALSE(WriteFileSafely(elsewhere, "not ours"));
    // Fills the process id into the pattern, that of the ended process unless another is given.
    // The pattern is only known at run time, so fmt must be told not to check it while compiling.
    const auto name = [dead](std::string_view pattern, pid_t writer = 0) {
        return fmt::format(fmt::runtime(pattern), writer ? writer : dead);
    };
    enum Kind { File, Folder, Link };
    // A leftover goes only if all of this holds: it is a regular file, its name is exactly the
    // text or its backup, a process id, a dash, a number and ".tmp", and that process is gone.
    // Each row that stays breaks one of these or belongs to another text. This process and its
    // parent are the writers still alive.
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
    // The second write also has an earlier text to back up, so the names of both "Key" and
    // "Key.bak" come into use.
    ASSERT_FALSE(store.Write("Key", "newer"));
    // A file must exist exactly when it was not to be removed, hence the NE. symlink_status looks
    // at a planted link itself rather than at what it points to.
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
    // Nobody reads from this pipe, so an ordinary open for writing would block for good. The
    // append has to come back with an error instead.
    ASSERT_EQ(mkfifo((dir.Path() / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir.Path() / "folder");
    for (const char *name : {"link", "dangling", "pipe", "folder"})
        EXPECT_TRUE(AppendToFile(dir.Path() / name, "line\n")) << name;
    EXPECT_EQ(ReadFile(elsewhere), "not ours");
    // Following the dangling link would have created its target.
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
            // The number of failures is the exit status. It is at most 200 and so fits the eight
            // bits that a parent gets to see. _exit also keeps the child from running the rest of
            // the test program.
            _exit(failures);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        // A writer that died from a signal has no exit status, so WIFEXITED is asked first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "failed writes: " << WEXITSTATUS(status);
    }
    for (const auto &text : {store.Read("Key"), store.ReadBackup("Key")})
        EXPECT_TRUE(text == texts[0] || text == texts[1]) << (text ? text->size() : 0);
    // Only the text and its backup may remain, so neither writer left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "prefs"), {}), 2);
}

TEST(FolderLockTest, OneProcessAtATimeHoldsAFolderAndAReadOnlyOneNeedsNoLock) {
    const test::TempDir dir;
    // Both locks are taken by this one process, so the lock must also hold against its own
    // process, which not every kind of file lock does.
    std::optional<FolderLock> first(dir.Path() / "user");
    EXPECT_THAT([&dir] { FolderLock second(dir.Path() / "user"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr("another copy of the game is already using")));
    first.reset();
    first.emplace(dir.Path() / "user");

    // A folder where not even the lock can be made.
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "file", ""));
    // "file" is a regular file, so no folder can be made below it. The constructor then goes on
    // without a lock instead of throwing.
    EXPECT_NO_THROW(FolderLock(dir.Path() / "file/user"));
}

/// Whether a second lock of the folder is refused as another copy's, while the first lives.
bool KeepsOthersOut(const std::filesystem::path &folder) {
    // Taken outside the try: if the first lock fails, the exception leaves the function and is not
    // mistaken for the second one's refusal.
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
    // Links to a file, to nothing and to a folder, and a pipe. Following one would touch something
    // outside the folder, and a plain open of the pipe could block.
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
        // symlink_status does not follow links, so this holds only if a real file has taken the
        // place of what was planted.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "lock"))) << i;
    }
    EXPECT_EQ(ReadFile(elsewhere), "not ours");
    EXPECT_FALSE(fs::exists(dir.Path() / "nothing"));
}

TEST(FolderLockTest, ACopyStoppedWhileItTakesTheLockHoldsNoOtherUp) {
    const test::TempDir dir;
    const std::filesystem::path folder = dir.Path() / "user";
    std::filesystem::create_directories(folder);
    // Plays the stopped copy: an exclusive lock on the folder itself, held by this descriptor
    // until the end of the test. A constructor that waited for it without limit would hang here.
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
    // Permission bits already apply to a user who is not root, so the check can run in this
    // process.
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    // The group goes first, because after setuid the process no longer has the right to change it.
    // If either call fails the result is false, so the check never passes by still running as
    // root. The child can answer only through its exit status, which is why `check` returns a bool
    // instead of using EXPECT.
    if (child == 0)
        _exit(setgid(65534) == 0 && setuid(65534) == 0 && check() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, ALockThatCannotBeTakenIsARefusalThatSaysWhy) {
    namespace fs = std::filesystem;
    const test::TempDir dir;
    // Gives the message of the refusal, or an empty string if the lock object could be made. The
    // lock is released again on return.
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
    // The other user must be able to pass through both folders, so that the lock file alone is
    // what refuses it.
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
    // No one has the right to write here, so the lock file cannot be created. Unlike an existing
    // lock that cannot be opened, this is no refusal.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(AsAnotherUser([&] { return refusal(readOnly).empty(); }));
}

/// What a second lock of the folder throws while the first lives, or nothing.
std::optional<FolderInUse> Refusal(const std::filesystem::path &folder) {
    try {
        // Asks for the owner file directly, so this way is tested even on a disk that does take
        // locks. If the lock is won it is let go on return, which leaves the folder free for the
        // next call.
        const FolderLock lock(folder, FolderLock::Way::OwnerFile);
    } catch (const FolderInUse &refusal) {
        return refusal;
    }
    return std::nullopt;
}

TEST(FolderLockTest, WhereTheDiskTakesNoLocksAFileNamesTheOwnerUntilItsProcessIsGone) {
    namespace fs = std::filesystem;
    const test::TempDir dir;
    const fs::path folder = dir.Path() / "user";
    const fs::path owner = folder / "lock.owner";
    std::array<char, 256> host{};
    // One byte is held back, so the zero-filled array ends the name even if it is cut short.
    ASSERT_EQ(gethostname(host.data(), host.size() - 1), 0);
    std::string boot = ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
    // Cuts the line break that ends the file. For an empty text find_last_not_of gives npos, and
    // adding 1 wraps to 0, which erases nothing from an empty string.
    boot.erase(boot.find_last_not_of('\n') + 1);

    // Held by this process, and then by none.
    std::optional<FolderLock> first(std::in_place, folder, FolderLock::Way::OwnerFile);
    // The owner file has three lines: host name, process id and boot id. The cases below change
    // one or more of them to play other owners.
    EXPECT_EQ(ReadFile(owner), fmt::format("{}\n{}\n{}\n", host.data(), getpid(), boot));
    ASSERT_TRUE(Refusal(folder));
    EXPECT_EQ(Refusal(folder)->why, FolderInUse::Why::AnotherCopy);
    first.reset();
    EXPECT_FALSE(fs::exists(owner));

    // A holder killed outright leaves its file, which the next start takes over.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    // The child takes the lock, sends one byte to say so and sleeps until it is killed. Without
    // that byte the parent could ask before the lock is there.
    if (holder == 0) {
        const FolderLock held(folder, FolderLock::Way::OwnerFile);
        (void)!write(ready[1], "", 1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_TRUE(Refusal(folder));
    EXPECT_EQ(Refusal(folder)->why, FolderInUse::Why::AnotherCopy);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    // SIGKILL runs no destructor, so the file is still there, and the next line shows that it no
    // longer keeps anyone out.
    EXPECT_TRUE(fs::exists(owner));
    EXPECT_FALSE(Refusal(folder));
    close(ready[0]);
    close(ready[1]);

    // Plants an owner file with the given text and tries to take the lock. Returns nothing if it
    // was won, or else the reason and whether the file was left unchanged. The file is compared
    // before it is removed, and removed so that the next case starts clean.
    const auto held = [&](const std::string &text) {
        EXPECT_FALSE(WriteFileSafely(owner, text));
        auto refusal = Refusal(folder);
        const bool kept = ReadFile(owner) == text;
        fs::remove(owner);
        return refusal ? std::optional(std::pair(refusal->why, kept)) : std::nullopt;
    };
    using Why = FolderInUse::Why;
    // A live process of this computer, but of an earlier boot, is another process.
    EXPECT_EQ(held(fmt::format("{}\n{}\nan earlier boot\n", host.data(), getpid())), std::nullopt);
    EXPECT_EQ(held(fmt::format("{}\n{}\n{}\n", host.data(), Dead(), boot)), std::nullopt);
    // None here can tell whether a copy on another computer still runs.
    EXPECT_EQ(held(fmt::format("elsewhere\n{}\n{}\n", Dead(), boot)),
              std::pair(Why::AnotherHost, true));
    // One that is being written is waited for a moment; one that stays unreadable is no lock.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(held(""), std::nullopt);
    EXPECT_GT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    // What lies in the file's place can be removed; a full disk is said as it is.
    fs::create_directories(owner);
    ASSERT_TRUE(Refusal(folder));
    EXPECT_EQ(Refusal(folder)->why, Why::NoLock);
    EXPECT_TRUE(Refusal(folder)->RemovingHelps());
    fs::remove(owner);
    {
        // Lives only in this block, so that the disk is usable again afterwards. Its failure shows
        // up as EFBIG, and removing a file would not cure that, so the message must not advise it.
        const test::FullDisk full;
        const auto refusal = Refusal(folder);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->why, Why::NoLock);
        EXPECT_EQ(refusal->error, EFBIG);
        EXPECT_FALSE(refusal->RemovingHelps());
        EXPECT_THAT(refusal->what(), testing::Not(testing::HasSubstr("Remove")));
    }
    // The failed attempt must leave no owner file behind, as a later start might take it for a
    // holder's.
    EXPECT_FALSE(fs::exists(owner));
}

TEST_F(TextStoreTest, AFileThatCannotBeReadIsNotTakenForAMissingOneNorBlocksTheNextWrite) {
    namespace fs = std::filesystem;
    ASSERT_FALSE(store.Write("Key", "older"));
    ASSERT_FALSE(store.Write("Key", "old"));
    // At this point the text is "old" and its backup "older". A folder with something inside takes
    // the text's place, so that it can neither be read nor simply be replaced by a file.
    fs::remove(store.PathOf("Key"));
    fs::create_directories(store.PathOf("Key"));
    ASSERT_FALSE(WriteFileSafely(store.PathOf("Key") / "inside", "kept"));
    EXPECT_THROW(store.Read("Key"), std::system_error);
    ASSERT_EQ(mkfifo(store.PathOf("Pipe").c_str(), 0644), 0);
    EXPECT_THROW(store.Read("Pipe"), std::system_error);

    EXPECT_FALSE(store.Write("Key", "text"));
    EXPECT_EQ(store.Read("Key"), "text");
    // The folder was moved aside and not backed up, so the backup is still the one from before.
    EXPECT_EQ(store.ReadBackup("Key"), "older");
    EXPECT_EQ(ReadFile(store.PathOf("Key.unreadable.1") / "inside"), "kept");
}

TEST_F(TextStoreTest, WhatCanHoldNoTextGoesAsideBeforeAWriteAndAFileFarTooLargeIsNeverRead) {
    namespace fs = std::filesystem;
    ASSERT_FALSE(store.Write("Key", "old"));
    const fs::path elsewhere = dir.Path() / "elsewhere";
    ASSERT_FALSE(WriteFileSafely(elsewhere, "not ours"));
    // Growing an empty file with resize_file writes no data, so even 2 GiB take up next to no room
    // or time.
    const auto sparse = [](const fs::path &path, std::uintmax_t size) {
        ASSERT_FALSE(WriteFileSafely(path, ""));
        fs::resize_file(path, size);
    };
    // Closing the descriptor leaves the socket's file in place, and that is what the case needs.
    // The copy stops one byte short, so the zeroed path stays terminated.
    const auto socketAt = [](const fs::path &path) {
        const int bound = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.native().copy(address.sun_path, sizeof(address.sun_path) - 1);
        ASSERT_EQ(bind(bound, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
        close(bound);
    };
    // `text` says whether the place could hold a text. That is also true of a place that is empty,
    // of a link to nothing and of a file of exactly LONGEST_FILE bytes.
    const struct {
        const char *what;
        std::function<void(const fs::path &)> plant;
        bool text;
    } cases[]{
        {"nothing", [](const fs::path &) {}, true},
        {"a file", [](const fs::path &path) { ASSERT_FALSE(WriteFileSafely(path, "a")); }, true},
        {"a file as large as any text may be",
         [&](const fs::path &path) { sparse(path, LONGEST_FILE); }, true},
        {"a link to a file", [&](const fs::path &path) { fs::create_symlink(elsewhere, path); },
         true},
        {"a link to nothing",
         [&](const fs::path &path) { fs::create_symlink(dir.Path() / "nothing", path); }, true},
        {"a sparse file of 2 GiB", [&](const fs::path &path) { sparse(path, 2ULL << 30); }, false},
        {"a folder", [](const fs::path &path) { fs::create_directories(path / "inside"); }, false},
        {"a link to a folder", [&](const fs::path &path) { fs::create_symlink(dir.Path(), path); },
         false},
        {"a link to itself", [](const fs::path &path) { fs::create_symlink(path, path); }, false},
        {"a pipe", [](const fs::path &path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, false},
        {"a socket", socketAt, false},
    };
    for (const auto &place : cases) {
        SCOPED_TRACE(place.what);
        for (const std::string key : {"Text", "Text.bak"}) {
            // The case before leaves its own things behind, so all three names are cleared. Two
            // writes then set the text to "before" and its backup to "older".
            fs::remove_all(store.PathOf("Text"));
            fs::remove_all(store.PathOf("Text.bak"));
            fs::remove_all(store.PathOf(key + ".unreadable.1"));
            ASSERT_FALSE(store.Write("Text", "older"));
            ASSERT_FALSE(store.Write("Text", "before"));
            fs::remove(store.PathOf(key));
            place.plant(store.PathOf(key));
            EXPECT_EQ(store.HoldsNoText(key), !place.text) << key;
            if (place.text)
                continue;
            const auto started = std::chrono::steady_clock::now();
            EXPECT_THROW((void)store.Read(key), std::system_error) << key;
            // Opening the pipe must not wait for a writer, and the 2 GiB file must be refused
            // without being read.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
            EXPECT_EQ(store.ReadSettingAside(key), std::nullopt) << key;
            // ReadSettingAside has moved the thing away. It is put back, so that Write meets it as
            // well and has to set it aside on its own.
            fs::rename(store.PathOf(key + ".unreadable.1"), store.PathOf(key));
            EXPECT_FALSE(store.Write("Text", "after")) << key;
            EXPECT_EQ(store.Read("Text"), "after") << key;
            // The link to itself cannot be followed, so only a look at the entry itself can tell
            // that it is there.
            EXPECT_TRUE(fs::exists(fs::symlink_status(store.PathOf(key + ".unreadable.1")))) << key;
            // What was in the text's place never becomes the backup.
            EXPECT_EQ(store.ReadBackup("Text"), key == "Text" ? "older" : "before") << key;
        }
    }
    EXPECT_EQ(ReadFile(elsewhere), "not ours");

    // Read whole, or not at all.
    sparse(store.PathOf("Huge"), LONGEST_FILE + 1);
    try {
        (void)store.Read("Huge");
        // Reached only if Read returned. The try is written out because the error code has to be
        // checked and not just the type.
        ADD_FAILURE() << "read";
    } catch (const std::system_error &error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
}

TEST(ResourcesTest, PathsAreKeysThatNeverReachTheFileSystem) {
    const test::TempDir dir;
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "TextAssets/Maps/[ (TOP) ] (1).xml", "map"));
    // "Maps2" begins with the same letters as "Maps", so a search by bare prefix would find two
    // texts below where one is right.
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "TextAssets/Maps2/other.xml", "other"));
    ASSERT_FALSE(WriteFileSafely(dir.Path() / "secret", "secret"));
    Resources resources(dir.Path());

    // A key is the path below the root without its extension, and backslashes count as slashes.
    // The brackets and blanks are plain characters.
    EXPECT_EQ(resources.LoadText("TextAssets\\Maps\\[ (TOP) ] (1)"), "map");
    EXPECT_THAT(resources.TextsIn("TextAssets\\Maps"), testing::SizeIs(1));
    // The file exists, but ".." is not resolved: the key is only compared with known ones, and
    // none is spelled like this.
    EXPECT_EQ(resources.LoadText("TextAssets/../secret"), std::nullopt);

    const Template spear = resources.RegisterTemplate("Prefabs/Spear", [](Node &) {});
    EXPECT_EQ(resources.LoadTemplate("Prefabs\\Spear"), spear);
    EXPECT_THROW(resources.LoadTemplate("Prefabs/Sword"), std::runtime_error);
}

} // namespace
} // namespace lochos
