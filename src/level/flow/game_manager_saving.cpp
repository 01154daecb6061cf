// The game manager's sign-in, loading, saving and quitting.

#include "battle/squad/squad.h"
#include "data/saving/local_saving_manager.h"
#include "data/saving/savable_player_data.h"
#include "data/wrappers/gad_wrapper.h"
#include "data/wrappers/gps_saving_manager.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/render/window.h"
#include "level/flow/game_manager.h"
#include "level/flow/start_screen_logo.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/dialogs/main_canvases.h"
#include "ui/dialogs/modal_info_panel.h"
#include "ui/dialogs/toast.h"

#include <fmt/core.h>

namespace lochos {

void GameManager::SetSavingManager(std::shared_ptr<ISavingManager> manager) {
    if (savingManager) {
        manager->OnDataLoaded.AddAllOf(savingManager->OnDataLoaded);
        manager->OnDataSaved.AddAllOf(savingManager->OnDataSaved);
    }
    savingManager = std::move(manager);
}

void GameManager::UseLocalSaving() { SetSavingManager(std::make_shared<LocalSavingManager>()); }

void GameManager::UseCloudSaving() {
    using Fallback = GPSSavingManager::Fallback;
    auto cloud = std::make_shared<GPSSavingManager>();

    // Defaults must never stand in for the records on this device: they would be saved over them.
    // Once the records have been loaded, a failed load simply leaves them as they are.
    // At start-up the copy saved last wins, so that play saved on this device while the cloud was
    // out of reach is not lost to the cloud's older record.
    cloud->fallback = _savesLoaded ? Fallback::WhenEmpty : Fallback::WhenEmptyFailedOrOlder;
    savablePlayerData->OnLoaded.AddOnce(this, [manager = std::weak_ptr(cloud)] {
        if (const auto alive = manager.lock())
            alive->fallback = Fallback::WhenEmpty;
    });

    cloud->playRecords = {Progress().RecordName()};
    cloud->OnCopyChosen.Add(this, [this](const std::string &name, GPSSavingManager::Copy copy,
                                         bool ordered, const LocalSavingManager::Kept &kept) {
        if (name != Progress().RecordName())
            return;
        // Neither copy may be saved over the other before the player has played on from one.
        _holdProgress = !ordered;
        const bool fromDevice = copy == GPSSavingManager::Copy::Device;
        const auto used = !ordered     ? &LocalizedStrings::progress_from_profile_unordered
                          : fromDevice ? &LocalizedStrings::progress_from_device
                                       : &LocalizedStrings::progress_from_profile;
        const auto other = fromDevice ? &LocalizedStrings::progress_profile_kept_in
                                      : &LocalizedStrings::progress_device_kept_in;
        _copyNotice = [used, other, kept] {
            return kept.failure ? fmt::format("{} {}: {}.", used(),
                                              LocalizedStrings::progress_other_not_kept(),
                                              LocalSavingManager::CauseOfFailure(kept.failure))
                                : fmt::format("{} {} {}.", used(), other(), kept.path.string());
        };
    });

    // The platform signs the player out and says nothing, so the game must.
    cloud->OnOpenFailed.Add(this, [this](const std::string &) {
        _openFailedNotice = true;
        if (_savesLoaded)
            ShowSavesNotice();
    });

    // A manager of its own has no listeners, so the request still gets only the cloud's answer.
    cloud->OnSaveFailed.Add(this, [this](const std::string &name) {
        for (const SavedRecord *record :
             std::initializer_list<const SavedRecord *>{&Progress(), &GetSettings()})
            if (record->RecordName() == name)
                LocalSavingManager().SaveData(name, *record);
    });
    SetSavingManager(std::move(cloud));
}

void GameManager::LoadSettings(const std::string &mesToModalPanel) {
    GPSWrapper::LogInPlayer(false, [self = Ref(this), mesToModalPanel](bool success) {
        ModalInfoPanel::Instance()->Remove(mesToModalPanel);
        self->OnFirstSignIn(success);
    });
}

void GameManager::OnFirstSignIn(bool success) {
    if (success) {
        UseCloudSaving();
        GPSWrapper::Achivement::Unlock(GPSConstants::achievement_welcome);
    } else {
        UseLocalSaving();
    }
    GPSWrapper::OnPlayerLoggedInValueChanged().Add(this, &GameManager::OnLateSignIn);
    savingManager->OnDataSaved.Add(this, [this](const std::string &name, bool saved) {
        if (saved)
            _unsaved.erase(name);
        else
            _unsaved.insert(name);
    });

    // Settings that cannot be loaded stay as they are, and so would the start-up's silence.
    savingManager->OnDataLoaded.Add(this, [this](const std::string &name, const auto &, bool read) {
        if (!read && !_savesLoaded && name == GetSettings().RecordName())
            GetSettings().UndoSettingsChanges();
    });

    LoadRecords([this, success] {
        _savesLoaded = true;
        if (std::exchange(_holdProgress, false))
            ISavingManager::WithholdWhileUnchanged(Progress().RecordName(), Progress().ToText());
        // Only now is the player's language known.
        if (!success)
            Toast::Instance()->Show(LocalizedStrings::cant_log_in());
        ShowSavesNotice();
        LeaveStartScreen();
    });
}

void GameManager::ShowSavesNotice() {
    // The start screen and the loading screen give way at once: the player would hardly see it.
    const SceneIndex scene = ActiveScene();
    const bool passing = scene == SceneIndex::LOADING_SCREEN ||
                         (scene == SceneIndex::START_SCREEN && StartScreenLogo::Instance());
    if ((!_copyNotice && !_openFailedNotice) || passing || HasUnreadError() ||
        !MainCanvases::DialogsInstance())
        return;
    DialogBox &dialog = *DialogBox::Instance();
    if (dialog.Showned() && dialog.Owner() != this)
        return;
    // Read in a battle, it holds the battle as the error dialog does.
    const bool battle = IsBattle(scene);
    if (battle)
        PauseGame(false);
    dialog.SetTitle(LocalizedStrings::saves_notice_title())
        .SetText(fmt::format("{}{}{}", _copyNotice ? _copyNotice() : "",
                             _copyNotice && _openFailedNotice ? "\n\n" : "",
                             _openFailedNotice ? LocalizedStrings::cant_open_saved_game() : ""),
                 false)
        .AddButton(LocalizedStrings::got_it(),
                   [battle] {
                       _instance->_copyNotice = nullptr;
                       _instance->_openFailedNotice = false;
                       if (battle)
                           _instance->ResumeGame(true);
                       DialogBox::Instance()->Hide();
                   })
        .Show(this);
}

bool GameManager::SavesNoticeShown() const {
    const bool pending = _copyNotice || _openFailedNotice;
    const DialogBox *dialog = pending && !HasUnreadError() && MainCanvases::DialogsInstance()
                                  ? DialogBox::Instance()
                                  : nullptr;
    return dialog && dialog->Showned() && dialog->Owner() == this;
}

void GameManager::OnLateSignIn(bool signedIn) {
    if (!signedIn) {
        UseLocalSaving();
        return;
    }
    // A sign-in that is answered while the game quits must not load over what is being saved.
    if (_quitting)
        return;
    UseCloudSaving();
    LoadRecords([this, played = savablePlayerData->Copy()] { savablePlayerData->Merge(*played); });
}

void GameManager::DownloadSaves() {
    LoadRecords([] {});
}

void GameManager::LoadRecords(std::function<void()> then) {
    _loading = true;
    savablePlayerData->OnLoaded.AddOnce(this, [this, then = std::move(then)] {
        _loading = false;
        ISavingManager::HoldLines(false);
        then();
        if (std::exchange(_quitAfterLoading, false))
            SaveAndQuit();
    });
    ISavingManager::HoldLines(true);
    savablePlayerData->Load();
}

void GameManager::StoreMarketState() {
    if (ActiveScene() != SceneIndex::MARKET || !Squad::playerSquadInstance)
        return;
    Progress().GetSquad().SetSquadValues(*Squad::playerSquadInstance);
    Progress().Level().SetValues(*currentLevel);
}

void GameManager::SaveProgress() {
    StoreMarketState();
    if (_savesLoaded)
        Progress().Save();
}

void GameManager::SaveAll() {
    StoreMarketState();
    if (_savesLoaded)
        savablePlayerData->Save();
}

void GameManager::SaveAndQuit() {
    if (!_savesLoaded) {
        App::Get().Quit();
        return;
    }
    _quitAfterLoading = _loading;
    if (_loading || std::exchange(_quitting, true))
        return;

    ResetPlayerTempProgressValues();
    GADWrapper::RestoreVolume();
    if (!GPSWrapper::PlayerLoggedIn()) {
        Savelocal();
        return;
    }
    savablePlayerData->OnSaved.AddOnce(this, [this] {
        GPSWrapper::LogOutPlayer();
        Savelocal();
    });
    SaveAll();
}

void GameManager::Savelocal() {
    UseLocalSaving();
    savablePlayerData->OnSaved.AddOnce(this, [this] {
        if (!_unsaved.empty() && !Window::Get().CloseForced()) {
            OfferToStay();
            return;
        }
        Log::Info("Quit");
        App::Get().Quit();
    });
    SaveAll();
}

void GameManager::OfferToStay() {
    _quitting = false;
    // This says more than the error line of the save, and its own buttons close it.
    _unreadError.clear();
    PauseGame(false);
    // The cause as the save found it, so that the player knows what to mend.
    std::string cause;
    for (const std::string &name : _unsaved)
        if (cause.empty() || name == Progress().RecordName())
            if (const std::string found = LocalSavingManager::FailureOf(name); !found.empty())
                cause = found;
    const std::string &unsaved = LocalizedStrings::quit_unsaved_because();
    DialogBox::Instance()
        ->SetTitle(LocalizedStrings::quit_unsaved_title())
        .SetText(fmt::format("{}{}{}. {}", unsaved, cause.empty() ? "" : ": ", cause,
                             LocalizedStrings::quit_unsaved_assert()),
                 false)
        .AddButton(LocalizedStrings::quit_unsaved_stay(),
                   [] {
                       _instance->ResumeGame(true);
                       DialogBox::Instance()->Hide();
                   })
        .AddButton(LocalizedStrings::quit_unsaved_quit(),
                   [] {
                       Log::Info("Quit without saving");
                       App::Get().Quit();
                   })
        .Show(this);
}

void GameManager::ResetPlayerTempProgressValues() { Progress().RecordSettings(); }

void GameManager::ApplyPlayerTempProgressValues() {
    Progress().UndoSettingsChanges();
    ResetPlayerTempProgressValues();
}

void GameManager::ResetAllSettings() { savablePlayerData->Reset(); }
void GameManager::ResetAudioSettings() { GetSettings().audioSettings.Reset(); }
void GameManager::ResetCommonSettings() { GetSettings().commonSettings.Reset(); }
void GameManager::ResetGraphixSettings() { GetSettings().graphixSettings.Reset(); }
void GameManager::ResetAllProgress() { Progress().Reset(); }
void GameManager::ResetScore() { Progress().Score().Reset(); }
void GameManager::ResetStats() { Progress().Stats().Reset(); }
void GameManager::ResetSkills() { Progress().Skills().Reset(); }
void GameManager::ResetLevel() { Progress().Level().Reset(); }
void GameManager::ResetAllowedEquipment() { Progress().GetEquipment().Reset(); }

} // namespace lochos
