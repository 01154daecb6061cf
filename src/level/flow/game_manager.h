#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "level/flow/scene_index.h"
#include "level/ground/map_block.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace lochos {

class ISavingManager;
struct LevelInfo;
class PlayerProgress;
class SavablePlayerData;
class Settings;
class Squad;
struct LogEntry;

/// The one controller of the whole game. It owns the saved data, the level being played and the
/// pause, starts the outside services, and is the only road from one scene to another.
///
/// Any scene may hold one. The first to wake becomes the instance and outlives its scene; a later
/// one drops unsaved changes to the settings and removes itself.
class GameManager : public Component {
public:
    using SceneIndex = lochos::SceneIndex;

    /// The values of `command`.
    static constexpr std::string_view NEW_GAME = "new_game";
    static constexpr std::string_view LOAD_SQUAD = "loadSquad";

    GameManager();
    ~GameManager() override;

    static GameManager *Instance() { return _instance; }
    /// The running scene. On an empty stage it is none of the named values.
    static SceneIndex ActiveScene();

    /// What the last scene button asked for.
    std::string command;
    /// The speed of the game whenever it is not paused.
    float timeScale = 1;
    /// The column and row of the block that holds the level's entrance.
    Vec2 entranceBlockPosition;
    /// The sides through which the last generated level was left and entered. The next level's
    /// entrance is chosen from them.
    MapBlock::Direction exitDirection = MapBlock::Direction::BOTTOM;
    MapBlock::Direction entranceDirection = MapBlock::Direction::BOTTOM;

    /// Whether the game is now paused, and whether the pause menu should follow.
    Event<bool, bool> OnGamePased;
    Event<> OnBackButtonPressed;
    /// The next scene, the level's number and the scene being left.
    Event<SceneIndex, int, SceneIndex> BeforeLoadLevel;

    // Saved data

    SavablePlayerData &GetSavablePlayerData() const { return *savablePlayerData; }
    PlayerProgress &Progress() const;
    Settings &GetSettings() const;
    /// Null until the first sign-in has been answered.
    const std::shared_ptr<ISavingManager> &SavingManager() const { return savingManager; }
    /// The new manager also gets the listeners of the old one.
    void SetSavingManager(std::shared_ptr<ISavingManager> manager);
    /// Signs in and loads the records. The answer takes that modal text off the screen.
    void LoadSettings(const std::string &mesToModalPanel);
    void DownloadSaves();
    /// Until then the records hold only defaults, and nothing here writes them.
    bool SavesLoaded() const { return _savesLoaded; }
    /// Saves the progress; in the market, with the squad and the level as they are now.
    void SaveProgress();
    /// The same, and the settings too.
    void SaveAll();
    /// Saves everything, to the cloud first when signed in, and ends the program. When the save
    /// fails, the player is asked whether to stay, unless the window's close was forced.
    void SaveAndQuit();

    /// Switches the texts and every label to a language code. The settings are left alone.
    void SetLanguage(int language);

    // Pause

    bool GamePaused() const { return gamePaused; }
    void PauseGame(bool showMenu = true) { SetPauseGame(true, showMenu); }
    void ResumeGame(bool showMenu = true) { SetPauseGame(false, showMenu); }
    void SetPauseGame(bool pause, bool showMenu = true);
    /// What the back key does.
    void BackButton();
    /// Shows an error line of the log to the player.
    void OnUnhendeledException(const LogEntry &entry);
    /// The player has yet to close the error dialog. If its scene goes first, as it does when the
    /// save on the way out fails, the loading screen shows it again and waits.
    bool HasUnreadError() const { return !_unreadError.empty(); }

    // Scenes and levels

    LevelInfo &CurrentLevel() const { return *currentLevel; }
    /// The size of the maze, in blocks.
    int RowCount() const { return rows; }
    int ColCount() const { return cols; }
    /// The squad that InitPlayer last found, or null.
    Squad *PlayerSquad() const { return squad; }

    void LoadScene(SceneIndex index);
    void LoadNextLevel();
    void LoadMarket();
    void LoadMainMenu();
    /// Throws unless the scene is a tutorial.
    void LoadTutorialLevel(SceneIndex index);
    void LoadTestingLevel(SceneIndex index);
    /// Takes the size of the maze one step on, by the number of the current level.
    void ReconfigureLevelSettings();
    /// Readies the player's squad for the running scene.
    void InitPlayer();
    /// Drops the rewards that are pending.
    void ResetPlayerTempProgressValues();
    /// Commits them.
    void ApplyPlayerTempProgressValues();

    // For the reset buttons of the settings

    void ResetAllSettings();
    void ResetAudioSettings();
    void ResetCommonSettings();
    void ResetGraphixSettings();
    void ResetAllProgress();
    void ResetScore();
    void ResetStats();
    void ResetSkills();
    void ResetLevel();
    void ResetAllowedEquipment();

    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void StartUp();
    void StartOutsideServices();
    void OnVisibilityChanged(bool shown);
    void ApplyPause(bool pause, bool showMenu);
    void ShowUnreadError();

    void OnFirstSignIn(bool success);
    void OnLateSignIn(bool signedIn);
    void UseLocalSaving();
    void UseCloudSaving();
    /// Once the player can read it, in a dialog that stays until its button is pressed. An error
    /// that is yet to be read comes first, and a dialog of another's waits for the next scene.
    void ShowSavesNotice();
    /// The saves notice is on the screen.
    bool SavesNoticeShown() const;
    /// Loads both records. A wish to quit meanwhile waits until `then` has run.
    void LoadRecords(std::function<void()> then);
    void Savelocal();
    /// The last save that the player asked for in quitting has failed.
    void OfferToStay();
    /// In the market, purchases live in the squad until this copies it into the progress.
    void StoreMarketState();

    void LeaveStartScreen();
    /// LoadScene, once the market's state has been stored.
    void Depart(SceneIndex index);
    void OnBeforeLoadLevel(SceneIndex next, int level, SceneIndex current);
    void SetUpScene();
    void PrepareBattlefield(bool generate);
    void PlaceAtEntrance();

    static inline Ref<GameManager> _instance;

    bool gamePaused = false;
    std::unique_ptr<LevelInfo> currentLevel;
    std::unique_ptr<SavablePlayerData> savablePlayerData;
    int rows = 2;
    int cols = 2;
    float defFixedDeltaTime = 0;
    Ref<Squad> squad;
    std::shared_ptr<ISavingManager> savingManager;

    bool _savesLoaded = false;
    /// What the player is yet to read about the saves, worded when it is shown: which copy of the
    /// progress the start-up load used, when it had two, and where the other is kept, and that a
    /// saved game could not be opened. Each stays until the player has read it.
    std::function<std::string()> _copyNotice;
    bool _openFailedNotice = false;
    /// The start-up load used the profile's progress without knowing whether it was the newer.
    bool _holdProgress = false;
    bool _loading = false;
    bool _quitAfterLoading = false;
    bool _quitting = false;
    /// The records whose last save failed.
    std::set<std::string> _unsaved;
    std::string _unreadError;
    bool _hidden = false;
    /// The game would be running if its window were not hidden.
    bool _pausedByHiding = false;
};

} // namespace lochos
