// The game manager's start-up, pause and back key.

#include "level/flow/game_manager.h"

#include "data/saving/savable_player_data.h"
#include "data/text/localization_by_editor.h"
#include "data/wrappers/gad_wrapper.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "services/services.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/dialogs/modal_info_panel.h"
#include "ui/sound/sound_manager.h"

#include <fmt/core.h>

namespace lochos {
namespace {

constexpr int MOST_REWARDED_ADVERTS = 2;
constexpr int MOST_INTERSTITIAL_ADVERTS = 1;

void PlayCoinsOnGain(float before, float after, const DSPlayerScore::Score &) {
    // Going from 100 to 120 is heard, and spending from 120 to 100 is not.
    if (after > before && GameManager::ActiveScene() != SceneIndex::MAIN_MENU)
        SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::coins);
}

void ActivateSocial() {
    SocialService &social = *Services::Get().social;
    // Also serves as the callback of Initialize, whose call alone does not prove success, so the
    // state is asked again.
    if (!social.IsInitialized()) {
        Log::Info("The social network could not be initialised");
        return;
    }
    social.ActivateApp();
    Log::Info("The social network is activated");
}

} // namespace

GameManager::GameManager()
    : currentLevel(std::make_unique<LevelInfo>()),
      savablePlayerData(std::make_unique<SavablePlayerData>()) {}

GameManager::~GameManager() = default;

SceneIndex GameManager::ActiveScene() { return static_cast<SceneIndex>(Scene::Get().Index()); }

PlayerProgress &GameManager::Progress() const { return savablePlayerData->GetPlayerProgress(); }

Settings &GameManager::GetSettings() const { return savablePlayerData->GetSettings(); }

// The first manager lives on across scenes. One that arrives with a later scene drops the unsaved
// settings changes of the first, then removes itself.
void GameManager::OnAwake() {
    if (_instance) {
        Settings &settings = _instance->GetSettings();
        settings.UndoSettingsChanges();
        SetLanguage(settings.commonSettings.language);
        settings.RecordSettings();
        SetEnabled(false);
        GetNode().Destroy();
    } else {
        StartUp();
        ModalInfoPanel::Instance()->Add(LocalizedStrings::log_in());
    }
    // Runs in both cases and on the surviving manager: a level starts paused with its menu, and
    // any other scene starts running.
    _instance->SetPauseGame(ActiveScene() == SceneIndex::LEVEL, true);
}

void GameManager::StartUp() {
    _instance = this;
    // Taken before OnFrame begins to overwrite the fixed step; read later, it would already be
    // scaled.
    defFixedDeltaTime = Time::FixedStep();
    Log::OnEntry().Add(this, &GameManager::OnUnhendeledException);
    SetLanguage(GetSettings().commonSettings.language);
    // Loaded settings may bring another language than the one just set.
    GetSettings().OnLoaded.Add(this,
                               [this] { SetLanguage(GetSettings().commonSettings.language); });
    // Silent until the settings say how loud the player wants it.
    GetSettings().audioSettings.generalVolume.SetValue(0);
    StartOutsideServices();
    BeforeLoadLevel.Add(this, &GameManager::OnBeforeLoadLevel);
    Window::Get().OnCloseRequested.Add(this, &GameManager::SaveAndQuit);
    GetNode().KeepAcrossScenes();
    Progress().Score().gold.OnValueChanged.Add(this, PlayCoinsOnGain);
    Progress().Score().silver.OnValueChanged.Add(this, PlayCoinsOnGain);
}

void GameManager::StartOutsideServices() {
    const Services &services = Services::Get();
    services.attribution->Initialize(services.config.attributionKey, services.config.applicationId);
    if (services.social->IsInitialized())
        ActivateSocial();
    else
        services.social->Initialize(
            ActivateSocial, [self = Ref(this)](bool shown) { self->OnVisibilityChanged(shown); });
}

void GameManager::OnEnable() { Scene::Get().OnLoaded.Add(this, &GameManager::SetUpScene); }

// A manager that is switched off, as a surplus one is in OnAwake, sets up no scenes.
void GameManager::OnDisable() { Scene::Get().OnLoaded.Remove(this); }

void GameManager::OnStart() {
    LoadSettings(LocalizedStrings::log_in());
    GADWrapper::Initialize(MOST_REWARDED_ADVERTS, MOST_INTERSTITIAL_ADVERTS);
}

void GameManager::OnFrame() {
    // While paused, the scale of 0 set by ApplyPause must stand. While running, a new timeScale
    // takes effect on the next frame. The fixed step grows with it, so a step of 0.02 at double
    // speed becomes 0.04 and the number of steps per real second stays the same.
    if (!gamePaused) {
        Time::SetScale(timeScale);
        Time::SetFixedStep(defFixedDeltaTime * timeScale);
    }
    if (Input::KeyPressed(Key::Back))
        BackButton();
}

void GameManager::SetLanguage(int language) {
    Localization::SetLanguage(language);
    // Labels already in the scene do not follow the language by themselves here; each is told to
    // read its text again.
    for (LocalizationByEditor *label : Scene::Get().FindComponents<LocalizationByEditor>())
        label->ReloadText();
}

void GameManager::SetPauseGame(bool pause, bool showMenu) {
    // A pause or resume asked for outright replaces the one made by hiding. If the mark stayed,
    // showing the window again would lift a pause that the player had chosen.
    _pausedByHiding = false;
    ApplyPause(pause, showMenu);
    // A level that is finished behind a hidden window must not start without its player.
    if (_hidden && !gamePaused)
        OnVisibilityChanged(false);
}

void GameManager::ApplyPause(bool pause, bool showMenu) {
    Time::SetScale(pause ? 0 : timeScale);
    // The scale is set on each call, but listeners hear only of a real change, and gamePaused
    // already has its new value when they do.
    if (std::exchange(gamePaused, pause) != pause)
        OnGamePased.Raise(pause, showMenu);
}

// Only a pause made here is undone here. Hiding a running game pauses and marks it, and showing it
// resumes. A game that was already paused gets no mark and stays paused when the window returns.
void GameManager::OnVisibilityChanged(bool shown) {
    _hidden = !shown;
    if (_hidden && !gamePaused) {
        ApplyPause(true, false);
        _pausedByHiding = true;
    } else if (shown && _pausedByHiding) {
        ResumeGame(false);
    }
}

void GameManager::BackButton() {
    // Each stands, the game held, until it is closed by its own button.
    if (HasUnreadError() || SavesNoticeShown() || GADWrapper::IsAdvertOpen())
        return;
    // The market asks before leaving, and a battle switches its pause on or off. Listeners are
    // told in these and all other scenes, unless the press was swallowed above.
    if (ActiveScene() == SceneIndex::MARKET)
        DialogBox::Instance()
            ->SetTitle(LocalizedStrings::quit_to_main_menu_title())
            .SetText(LocalizedStrings::quit_to_main_menu_assert(), false)
            .AddButton(LocalizedStrings::yes(), [] { _instance->LoadMainMenu(); })
            .AddCancelButton(LocalizedStrings::no())
            .Show(nullptr);
    else if (IsBattle(ActiveScene()))
        SetPauseGame(!gamePaused, true);
    OnBackButtonPressed.Raise();
}

void GameManager::OnUnhendeledException(const LogEntry &entry) {
    if (!entry.IsError())
        return;
    // The newest comes first. One that has not been read yet stays below it, as it may tell what
    // led to it: a save refused after a load that failed, say.
    std::string text = fmt::format("{}\r\n\r\n{}", entry.message, entry.trace);
    // An error that repeats while its text is still unread is not added again, so one raised on
    // each frame cannot make the text grow. With A unread, a new B gives B followed by A.
    if (_unreadError.find(text) == std::string::npos)
        _unreadError = _unreadError.empty() ? std::move(text) : text + "\r\n" + _unreadError;
    ShowUnreadError();
}

void GameManager::ShowUnreadError() {
    PauseGame(false);
    DialogBox::Instance()
        ->SetTitle(LocalizedStrings::unhendeled_exception())
        .SetText(_unreadError, true)
        .AddButton(LocalizedStrings::got_it(),
                   [] {
                       // Cleared by the button and not on showing, so errors that arrive while the
                       // box is open are joined to those already in it.
                       _instance->_unreadError.clear();
                       _instance->ResumeGame(true);
                       DialogBox::Instance()->Hide();
                       _instance->ShowSavesNotice();
                   })
        .Show(this);
}

} // namespace lochos
