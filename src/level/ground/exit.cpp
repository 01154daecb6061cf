/*
 * Ends a level when the squad reaches the way out. The trigger calls count the soldiers inside,
 * and while there is at least one, a routine tests whether the squad's centre is inside as well.
 * When it is, the screen fades out and Finish records the finds, shows the results and stores the
 * squad and the level. If nobody survived the fade, Finish stores nothing.
 */
#include "level/ground/exit.h"

#include "battle/layers.h"
#include "battle/squad/achivement_stand_to_the_last.h"
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "data/wrappers/gps_wrapper.h"
#include "level/flow/game_manager.h"
#include "level/flow/temp_values_end_level_screen.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"
#include "screens/market/allowed_equipmant_panel.h"
#include "ui/effects/fade_screen.h"

namespace lochos {

namespace {

using Achivement = GPSWrapper::Achivement;

constexpr float FADE_OUT_SECONDS = 1;
constexpr float FADE_BACK_SECONDS = 0.6F;
constexpr int STAND_TO_THE_LAST_KILLS = 90;

// Until the ground has finished its work nobody counts, so a soldier who touches the area during
// the build does not start the watch.
bool Counts(const Collider &other) {
    const Node &node = other.GetNode();
    return node.GetLayer() == Layers::ALLY && node.Get<Unit>() && Ground::Instance() &&
           Ground::Instance()->WorkIsDone();
}

/// Whatever the squad carries that the market does not know becomes a pending unlock.
void RecordFinds(const Inventory &inventory, DSPlayerEquipment &known) {
    // A copy of the stored stacks, to which the four worn pieces are added so that one loop covers
    // both.
    auto stacks = inventory.StoredInventory();
    stacks.insert(stacks.end(),
                  {inventory.Helmet(), inventory.Body(), inventory.Weapon(), inventory.Shield()});
    for (const auto &stack : stacks) {
        if (!stack || stack->equipmentStats.empty ||
            known.IsThisEquipmantAllowed(stack->equipmentStats) ||
            known.IsThisEquipmantInTempValues(stack->equipmentStats))
            continue;
        // Recorded at once, so a second stack of the same equipment is skipped by the test above:
        // two equal helmets make one unlock.
        known.AddTempValue(stack->equipmentStats);
        if (AllowedEquipmantPanel *panel = AllowedEquipmantPanel::MainInstance())
            panel->AddEq(*stack);
    }
}

void ReportAchievements(const LevelInfo &level) {
    Achivement::IncrementProgress(GPSConstants::achievement_beginer, 1);
    Achivement::IncrementProgress(GPSConstants::achievement_experienced, 1);
    Achivement::IncrementProgress(GPSConstants::achievement_god_of_war, 1);
    // Equality matters in the last ground type, where the level counts on past maxLevel: with 4,
    // level 4 unlocks and level 5 does not.
    if (level.level == level.maxLevel)
        Achivement::Unlock(level.groundType == GroundType::SWAMP
                               ? GPSConstants::achievement_swamp
                               : GPSConstants::achievement_grassland);
    if (*AchivementStandToTheLast::killsCount >= STAND_TO_THE_LAST_KILLS)
        Achivement::Unlock(GPSConstants::achievement_stand_to_the_last);
}

} // namespace

void Exit::OnStart() {
    const Node *parent = GetNode().Parent();
    const GroundBlock *block = parent ? parent->Get<GroundBlock>() : nullptr;
    // Only a block at the entrance position removes its exit; a parent without a GroundBlock keeps
    // it.
    if (!parent ||
        (block && ToVec2(block->posInMinigrid) == GameManager::Instance()->entranceBlockPosition)) {
        GetNode().Destroy();
        return;
    }
    playerSquad = Squad::playerSquadInstance;
    collider = &GetNode().Require<Collider>();
}

void Exit::OnTriggerEnter(Collider &other) {
    // The count rises before goToNextLevel is tested, so it stays right after the exit has been
    // taken. Three soldiers entering give 1, 2, 3, and only the first starts the watch.
    if (Counts(other) && ++playersUnitCountITrigger == 1 && !goToNextLevel)
        _watch = StartRoutine(WatchSquadCenter());
}

void Exit::OnTriggerExit(Collider &other) {
    // One who came in on his back, and so was not counted, may walk out.
    if (!Counts(other) || playersUnitCountITrigger == 0)
        return;
    // The watch ends only with the last soldier: from 3, two may leave and it still runs.
    if (--playersUnitCountITrigger == 0)
        _watch.Stop();
}

Routine Exit::WatchSquadCenter() {
    // One soldier inside does not bring the centre with him, so it is tested again and again. The
    // squad is checked on each turn because it may be gone after a wait.
    while (playerSquad && !collider->OverlapPoint(playerSquad->CenterSquad()))
        co_await WaitSeconds(deltaTime);
    if (!playerSquad)
        co_return;
    // Set before the fade, so soldiers who step out and back in meanwhile do not start a second
    // watch.
    goToNextLevel = true;
    FadeScreen::Instance()->OnFadeOn.AddOnce(this, &Exit::Finish);
    FadeScreen::Instance()->FadeOn(FADE_OUT_SECONDS);
}

void Exit::Finish() {
    // Either end screen lies under the cover.
    FadeScreen::Instance()->FadeOff(FADE_BACK_SECONDS);

    // The last soldier may have died during the fade. The death screen has then kept the level's
    // experience already, and there is no squad to store.
    if (!playerSquad || playerSquad->UnitCount() == 0) {
        Achivement::Unlock(GPSConstants::achievement_always_go_to_the_end);
        return;
    }

    const GameManager &game = *GameManager::Instance();
    PlayerProgress &progress = game.Progress();
    // Must come before Show, which fills its equipment panel and picks its tooltip from these
    // pending unlocks.
    RecordFinds(playerSquad->GetInventory(), progress.GetEquipment());
    TempValuesEndLevelScreen::Instance()->Show();
    progress.GetSquad().SetSquadValues(*playerSquad);
    progress.Level().SetValues(game.CurrentLevel());
    ReportAchievements(game.CurrentLevel());
}

} // namespace lochos
