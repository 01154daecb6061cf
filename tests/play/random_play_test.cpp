// A short run of random play; tools/random-play runs the long one.

#include "play/random/random_play.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace lochos::test {
namespace {

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NeverErrsNorLeavesAScreenWithoutAWayOn) {
    const char *minutes = std::getenv("LOCHOS_RANDOM_MINUTES");
    const double seconds = minutes ? std::atof(minutes) * 60 : 300;
    const RandomPlayRecord record = PlayAtRandom(
        {.seed = static_cast<std::uint64_t>(GetParam()), .seconds = seconds, .mostFaults = 3});
    EXPECT_THAT(record.faults, testing::IsEmpty());
    EXPECT_GE(record.seconds, seconds);
    // It got past the menus into a fight.
    EXPECT_THAT(record.entries, testing::Contains(testing::Key(testing::StartsWith("LEVEL"))));
}

// One signed out and one signed in.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2));

} // namespace
} // namespace lochos::test
