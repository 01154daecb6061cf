#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_store.h"
#include "support/test_app.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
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

TEST_F(TextStoreTest, NeverWritesThroughALinkAndClearsWhatKilledWritersLeft) {
    namespace fs = std::filesystem;
    ASSERT_FALSE(store.Write("Key", "old"));
    const fs::path elsewhere = dir.Path() / "elsewhere";
    ASSERT_FALSE(WriteFileSafely(elsewhere, "not ours"));
    const pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string left = fmt::format("Key.{}-1.tmp", dead);
    for (const std::string name : {"Key.tmp", "Key.bak.tmp", left.c_str()})
        fs::create_symlink(elsewhere, store.PathOf(name));
    std::ofstream(store.PathOf(fmt::format("Other.{}-2.tmp", dead))) << "torn";

    ASSERT_FALSE(store.Write("Key", "new"));
    ASSERT_FALSE(store.Write("Key", "newer"));
    EXPECT_EQ(ReadFile(elsewhere), "not ours");
    EXPECT_EQ(store.Read("Key"), "newer");
    EXPECT_EQ(store.ReadBackup("Key"), "new");
    EXPECT_FALSE(fs::is_symlink(store.PathOf(left)));
    EXPECT_FALSE(fs::exists(store.PathOf(fmt::format("Other.{}-2.tmp", dead))));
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

TEST_F(TextStoreTest, AFileThatCannotBeReadIsNotTakenForAMissingOne) {
    std::filesystem::create_directories(store.PathOf("Key"));
    EXPECT_THROW(store.Read("Key"), std::system_error);
    EXPECT_TRUE(store.Write("Key", "text"));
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
