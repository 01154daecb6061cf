/*
 * Runs a campaign as a loop of market visit, battle and return, filling one LevelRecord per round.
 * A level that is not won ends the loop, and so does reaching the wanted count.
 */
#include "play/players/campaign.h"

#include "level/flow/game_manager.h"
#include "play/players/trainee.h"

namespace lochos::test {
namespace {

/// Presses a button that leaves the scene, and sits through the advert if there is one.
void GoTo(WholeGame &game, const char *button, SceneIndex scene) {
    game.ui.ClickWhenReady(button);
    const auto arrived = [scene] { return GameManager::ActiveScene() == scene; };
    // Each pass gives the scene one second, so an advert is closed soon after its button can be
    // reached. After sixty passes WaitForScene decides.
    for (int second = 0; second < 60 && !game.RunUntil(arrived, 1); ++second)
        if (UiDriver::CanReach("Close"))
            game.ui.Click("Close");
    game.WaitForScene(scene);
}

} // namespace

std::vector<LevelRecord> PlayCampaign(WholeGame &game, ScriptedPlayer &player, int levels) {
    if (player.TakesTheTraining())
        TakeTheTraining(game);
    else
        game.BootToMainMenu();
    game.NewGameToMarket();
    std::vector<LevelRecord> records;
    while (true) {
        LevelRecord &record = records.emplace_back();
        player.VisitMarket(record.market);
        GoTo(game, "ToBattle", SceneIndex::LEVEL);
        player.PlayLevel(record);
        // Tested only after a level is played, so at least one always is.
        if (record.outcome != Outcome::Won || std::ssize(records) == levels)
            return records;
        GoTo(game, "ToMarket", SceneIndex::MARKET);
    }
}

} // namespace lochos::test
