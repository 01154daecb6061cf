/*
 * Waits for the end of the player's squad, then changes the music, hides the tips and fades the
 * screen in. Once the fade is done it takes the pointer and pauses the game, and from then on each
 * frame restores a pause that was lifted.
 */
#include "level/flow/death_screen.h"

#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "engine/ui/canvas_group.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/effects/fade_screen.h"
#include "ui/sound/sound_manager.h"

namespace lochos {

namespace {

constexpr float FADE_SECONDS = 2;
constexpr float SILENCE_SECONDS = 1;
constexpr int DIRGE_PRIORITY = 100;

void PlayDirge() {
    SoundManager *sound = SoundManager::Instance();
    if (!sound)
        return;
    for (const SoundType channel : {SoundType::MUSIC, SoundType::UI, SoundType::FX})
        sound->StopPlayingChannel(channel, SILENCE_SECONDS);
    const auto &clips = sound->SoundClipsContainer().FX();
    // The first clip plays once and the second then loops for as long as the screen stands.
    const std::vector<SoundManager::ClipSet> queue{{clips.deathScreen},
                                                   {clips.deathScreenWind, /*loop=*/true}};
    sound->PlaySound(queue, SoundType::MUSIC, DIRGE_PRIORITY);
}

} // namespace

void DeathScreen::OnStart() {
    cg = &GetNode().Require<CanvasGroup>();
    cg->SetShown(false);
    if (Squad *squad = Squad::playerSquadInstance)
        squad->OnSquadDestroy.AddOnce(this, &DeathScreen::Show);
}

void DeathScreen::Show() {
    PlayDirge();
    TipsPanel::HideAny();
    if (details)
        details->SetActive(true);
    FadeScreen::FadeOn(*cg, FADE_SECONDS, *this, [this] {
        cg->catchesPointer = true;
        _paused = true;
        GameManager::Instance()->PauseGame(true);
    });
    // Done at once and not when the fade ends, so the experience is kept even if the level is left
    // during those two seconds.
    GameManager::Instance()->Progress().Score().ApplyTempValues(Currency::EXPIRIENCE);
}

void DeathScreen::OnFrame() {
    // The back key would let the level run on behind the screen.
    if (_paused && !GameManager::Instance()->GamePaused())
        GameManager::Instance()->PauseGame(false);
}

} // namespace lochos
