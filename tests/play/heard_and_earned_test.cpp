#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "engine/audio/mixer.h"
#include "level/flow/game_manager.h"
#include "play/players/campaign.h"
#include "play/players/careful_player.h"
#include "services/local/achievements.h"

#include <gmock/gmock.h>

#include <set>

namespace lochos::test {
namespace {

using testing::Contains;
using testing::Gt;
using testing::IsSupersetOf;
using testing::Key;
using testing::Pair;

/// From now on, puts the name of every clip that starts, without the number of its variant, into
/// `heard`, which must outlive the App.
void Listen(std::set<std::string> &heard) {
    Mixer::Get().OnPlay.Add(nullptr, [&heard](const AudioSource &source) {
        std::string name = source.clip->Name();
        if (const auto cut = name.find('_'); cut != std::string::npos)
            name.resize(cut);
        heard.insert(std::move(name));
    });
}

// Menus, market, three fought levels and a lost one: what a player meets in an evening. Every
// clip that the game plays for these moments is heard, and the achievements that they stand for
// reach the player's profile.
TEST(HeardAndEarned, AnEveningOfPlayIsHeardAndCountedTowardsTheAchievements) {
    std::set<std::string> heard;
    WholeGame game;
    Listen(heard);
    CarefulPlayer player(game);
    const std::vector<LevelRecord> levels = PlayCampaign(game, player, 3);
    ASSERT_EQ(levels.back().outcome, Outcome::Won);

    game.ui.ClickWhenReady("ToMarket");
    game.WaitForScene(SceneIndex::MARKET);
    game.ui.ClickWhenReady("ToBattle");
    game.WaitForScene(SceneIndex::LEVEL);
    ASSERT_TRUE(game.RunUntil([] { return !GameManager::Instance()->GamePaused(); }, 60));
    for (const Ref<Unit> &unit : Squad::playerSquadInstance->Units())
        unit->Death(/*instantDeath=*/true);
    game.Seconds(10);

    EXPECT_THAT(heard,
                IsSupersetOf({"musicMainMenu", "bonfireMainMenu", "sharpingSwordMainMenu",
                              "musicMarket", "musicLevel", "takeDamage", "takeHit", "blockHit",
                              "missHit", "walkGrass", "deathScreen", "deathScreenWind",
                              "buttonClick", "windowOpen", "windowClosed", "coins", "equipmant"}));

    const AchievementBook::Steps steps = AchievementBook(game.UserDir() / "services").Read();
    for (const char *once : {"welcome", "beginer", "heroes_never_die"})
        EXPECT_THAT(steps, Contains(Pair(once, 1)));
    for (const char *levelsWon : {"experienced", "god_of_war"})
        EXPECT_THAT(steps, Contains(Pair(levelsWon, 3)));
    EXPECT_THAT(steps, Contains(Pair("never_give_up", 1)));
    for (const char *counted : {"thanatos", "unbreakable", "dealer"})
        EXPECT_THAT(steps, Contains(Pair(counted, Gt(0))));
    // Each results screen reports what it brought to the market, also when that is nothing.
    for (const char *reported : {"arms_dealer_i", "arms_dealer_iii", "armourer_i", "armourer_iii"})
        EXPECT_THAT(steps, Contains(Key(reported)));
}

} // namespace
} // namespace lochos::test
