#include "play/players/campaign.h"
#include "play/players/careful_player.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

// One seed only shows that the game can be played through; tools/balance says how often.
TEST(Campaign, ACarefulPlayerFightsLootsAndShopsHisWayThroughThreeLevels) {
    WholeGame game;
    CarefulPlayer player(game);
    const std::vector<LevelRecord> levels = PlayCampaign(game, player, 3);

    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(levels.back().outcome, Outcome::Won);
    for (const auto deed : {&LevelRecord::formationChanges, &LevelRecord::skillsUsed,
                            &LevelRecord::pilumVolleys, &LevelRecord::stacksLooted})
        EXPECT_THAT(levels, testing::Contains(testing::Field(deed, testing::Gt(0))));
    // The first visit too, with what the training paid.
    for (const LevelRecord &level : levels)
        EXPECT_THAT(level.market.bought, testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace lochos::test
