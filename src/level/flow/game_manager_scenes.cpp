// The game manager's changes of scene, and what it sets up in each.

#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "data/text/language_choosers.h"
#include "data/wrappers/gad_wrapper.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/flow/game_manager.h"
#include "level/flow/loading_screen_manager.h"
#include "level/flow/start_screen_logo.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"
#include "ui/effects/fade_screen.h"
#include "ui/sound/sound_manager.h"

#include <stdexcept>

namespace lochos {
namespace {

constexpr float SOUND_FADE_SECONDS = 1.5F;
constexpr int FREE_GOLD_RELOAD_TRIES = 2;
/// Where the squad starts in the entrance block: along its open edge, and in from it.
constexpr float ENTRANCE_ALONG = 47.5F;
constexpr float ENTRANCE_INSIDE = 10;

void PlayLoop(const AudioClip *clip, SoundType channel, float volume = 1) {
    SoundManager::Instance()->PlaySound(SoundChannel::ClipSet(clip, true, volume), channel);
}

void PreloadInterstitial() {
    GADWrapper::LoadInterstitialAd(GADWrapper::InterstitialAdId::ID_ALL_KIND_OF_INTERSTITIAL_ADS);
}

/// Lets the squad of the next scene become the player's.
void DropPlayerSquad() {
    // The pointer is cleared before the node is destroyed, so code that looks for the player's
    // squad from here on finds none.
    if (Squad *squad = std::exchange(Squad::playerSquadInstance, nullptr))
        squad->GetNode().Destroy();
}

// Works the stats out from the slot's skill and the studied upgrades, not from the stats the slot
// holds now. A slot without a skill is left alone.
void ApplyUpgrades(SkillStack &slot, const DSPlayerSkills &studied) {
    if (const Skill *skill = slot.GetSkill())
        slot.SetSkillStats(studied.UpgradedStats(*skill));
}

} // namespace

void GameManager::LeaveStartScreen() {
    StartScreenLogo *logo = StartScreenLogo::Instance();
    if (ActiveScene() != SceneIndex::START_SCREEN || !logo)
        return;

    DSFlags::OnceFlag &asked = Progress().Flags().isDefaultLanguageNotSelected;
    // The flag is set as soon as the chooser is shown, not when a language is picked. In this case
    // the method itself does not go on to the main menu.
    if (!asked.IsOlreadySet() && !asked.Flag()) {
        SelectLanguageFirstTime::Instance()->GetNode().SetActive(true);
        asked.SetFlag(true);
    } else if (logo->LogoEnded()) {
        LoadMainMenu();
    } else {
        logo->OnLogoEnded.AddOnce(this, &GameManager::LoadMainMenu);
    }
}

void GameManager::LoadScene(SceneIndex index) {
    // OnBeforeLoadLevel saves the progress during Depart, so what was bought in the market must be
    // in it by then.
    StoreMarketState();
    Depart(index);
}

// Callers store the market's state themselves, before they change the level or drop the squad,
// because StoreMarketState reads both. The target is only handed to the loading screen here; the
// scene loaded at this point is the loading screen itself. Listeners still see the old scene as
// the active one.
void GameManager::Depart(SceneIndex index) {
    BeforeLoadLevel.Raise(index, currentLevel->level, ActiveScene());
    LoadingScreenManager::NextLevel() = index;
    Scene::Get().Load(static_cast<int>(SceneIndex::LOADING_SCREEN));
}

void GameManager::OnBeforeLoadLevel(SceneIndex next, int, SceneIndex) {
    // Saved directly, not through SaveProgress: on the way out of the market that would store the
    // level again, after LoadNextLevel has already moved it on.
    if (_savesLoaded)
        Progress().Save();
    for (const SoundType channel : {SoundType::MUSIC, SoundType::FX, SoundType::UI})
        SoundManager::Instance()->StopPlayingChannel(channel, SOUND_FADE_SECONDS);

    // Fills the squad that InitPlayer last found, so there must be one. The command is cleared so
    // that a later trip to the market does not load the saved squad over the current one.
    if (next == SceneIndex::MARKET && command == LOAD_SQUAD) {
        squad->Load(Progress().GetSquad());
        currentLevel->SetValues(Progress().Level());
        command.clear();
    }
}

void GameManager::LoadNextLevel() {
    StoreMarketState();
    ResetPlayerTempProgressValues();
    currentLevel->NextLevel();
    ReconfigureLevelSettings();
    if (const Squad *player = Squad::playerSquadInstance) {
        ApplyUpgrades(*player->GetInventory().FirstSkill(), Progress().Skills());
        ApplyUpgrades(*player->GetInventory().SecondSkill(), Progress().Skills());
    }
    Depart(SceneIndex::LEVEL);
}

void GameManager::LoadMarket() { LoadScene(SceneIndex::MARKET); }

void GameManager::LoadMainMenu() {
    // Must come first: with the squad dropped StoreMarketState does nothing, and the purchases
    // would be lost.
    StoreMarketState();
    currentLevel->Reset();
    DropPlayerSquad();
    ReconfigureLevelSettings();
    Depart(SceneIndex::MAIN_MENU);
}

void GameManager::LoadTutorialLevel(SceneIndex index) {
    // Checked first, so that a wrong scene throws before the squad is dropped.
    if (!IsTutorial(index))
        throw std::invalid_argument(
            "даный уровень не обучающий. невозможно его загручить как обучающий.");
    LoadTestingLevel(index);
}

void GameManager::LoadTestingLevel(SceneIndex index) {
    StoreMarketState();
    DropPlayerSquad();
    Depart(index);
}

// Grows the size left by the previous call, so it must run once for each new level. From 2 by 2 at
// level 1, level 2 adds a column (2 rows, 3 columns), level 3 changes nothing and level 4 adds a
// row (3 by 3). On a tie the columns grow.
void GameManager::ReconfigureLevelSettings() {
    if (currentLevel->level == 1)
        rows = cols = 2;
    else if (currentLevel->level % 2 == 0)
        ++(rows < cols ? rows : cols);
}

void GameManager::SetUpScene() {
    const SOSoundContainer &clips = SoundManager::Instance()->SoundClipsContainer();
    const SceneIndex scene = ActiveScene();
    switch (scene) {
    case SceneIndex::START_SCREEN:
    case SceneIndex::LOADING_SCREEN:
        break;
    case SceneIndex::MAIN_MENU:
        PlayLoop(clips.music.musicMainMenu, SoundType::MUSIC);
        PlayLoop(clips.fx.bonfireMainMenu, SoundType::FX, 0.1F);
        PlayLoop(clips.fx.sharpingSwordMainMenu, SoundType::FX, 0.2F);
        InitPlayer();
        break;
    case SceneIndex::MARKET:
        PlayLoop(clips.music.musicMarket, SoundType::MUSIC);
        PreloadInterstitial();
        GADWrapper::LoadRewardedAd(GADWrapper::RewardedAdId::ID_FREE_GOLD, FREE_GOLD_RELOAD_TRIES);
        InitPlayer();
        break;
    case SceneIndex::LEVEL:
        PlayLoop(clips.music.musicLevel, SoundType::MUSIC);
        PreloadInterstitial();
        PrepareBattlefield(true);
        break;
    // Other scenes have their blocks in place already, so the ground is recalculated, not
    // generated.
    default:
        if (IsTutorial(scene)) {
            Progress().Flags().isTrainingStartedAtLeastOnce.SetFlag(true);
            PlayLoop(clips.music.musicLevel, SoundType::MUSIC);
        }
        PrepareBattlefield(false);
    }
    // ShowSavesNotice gives way to an unread error, so the two do not compete for the dialog.
    ShowSavesNotice();
    if (HasUnreadError())
        ShowUnreadError();
}

void GameManager::PrepareBattlefield(bool generate) {
    const Ref<FadeScreen> fade = FadeScreen::Instance();
    const Ref<Ground> ground = Ground::Instance();
    // The fade is tied to the ground's event below instead of the start of the scene.
    fade->FadeOnStartScene = false;
    PauseGame(true);

    // The listeners are added before the work starts, so that an early finish is not missed.
    Event<> &done = generate ? ground->OnGenerationDone : ground->OnWorkDone;
    done.Add(this, [this] { ResumeGame(true); });
    // InitPlayer needs the entrance block, which a generated map has only once it is done.
    if (generate)
        done.Add(this, &GameManager::InitPlayer);
    done.Add(fade.Get(), &FadeScreen::FateOnStartScene);

    if (generate)
        ground->GeneradeMap(rows, cols);
    else
        ground->RecalcMatrixByCurrentBlocks();
}

void GameManager::InitPlayer() {
    squad = Squad::playerSquadInstance;
    if (!squad)
        return;

    // Both loops walk a copy, since each removal changes the squad's own collection.
    for (const auto &modifier : Squad::Modifiers(squad->StatsModifiers()))
        squad->RemoveStatsModifier(modifier);
    for (const auto *modifier : Squad::TerrainModifiers(squad->TerrainStatsModifiers()))
        squad->RemoveTerrainStatsModifier(modifier);

    if (ActiveScene() == SceneIndex::LEVEL)
        PlaceAtEntrance();

    squad->SetUnitsStats(Progress().Stats());
    const DSPlayerSkills &skills = Progress().Skills();
    // The skill goes into the slot first, because ApplyUpgrades reads it from there.
    const auto equip = [&skills](SkillStack &slot, const SkillStack &saved) {
        slot.SetSkill(saved.GetSkill());
        ApplyUpgrades(slot, skills);
    };
    equip(*squad->GetInventory().FirstSkill(), *skills.firstSkill);
    equip(*squad->GetInventory().SecondSkill(), *skills.secondSkill);
}

void GameManager::PlaceAtEntrance() {
    // The grid is indexed by row first, so y comes before x.
    const Ref<GroundBlock> entrance = Ground::Instance()
                                          ->MiniGrid()
                                          .at(static_cast<std::size_t>(entranceBlockPosition.y))
                                          .at(static_cast<std::size_t>(entranceBlockPosition.x));
    // An exit on the left starts the squad at x 10, y 47.5 with heading -90; any other puts it at
    // x 47.5, y 10 with heading 0.
    const bool fromLeft = entrance->block.Exit == MapBlock::Direction::LEFT;
    const Vec2 position =
        fromLeft ? Vec2{ENTRANCE_INSIDE, ENTRANCE_ALONG} : Vec2{ENTRANCE_ALONG, ENTRANCE_INSIDE};
    const float heading = fromLeft ? -90 : 0;

    squad->PositionsTransform().SetPosition(position);
    squad->PositionsTransform().SetRotation(heading);
    squad->SetEndLookRotation(heading);
    // A squad that left the last level turned about would face the edge of this one.
    squad->SetFlipRotation(false);
    // A path kept from the last level would lead over ground that is gone.
    squad->SetPath(std::nullopt);
    squad->ResetUnitPositions();
    if (const Camera *camera = Camera::Main())
        camera->GetNode().SetPosition(position);
}

} // namespace lochos
