#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_store.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

#include <csignal>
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
