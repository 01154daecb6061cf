/*
 * Takes a click through an optional question and a fade to the load of another scene. OnClick asks
 * or goes straight to FadeOn, AfterFade runs the load once the screen is dark, and LoadLevel picks
 * the manager's call for the target. A new game may take a detour through OfferTraining, whose
 * answers pass through AfterFade once more. The steps run in later frames, so the button's state
 * is read when the load happens and not when the click does.
 */
#include "level/flow/to_another_scene_button.h"

#include "data/progress/player_progress.h"
#include "data/text/localized_strings.h"
#include "data/wrappers/gad_wrapper.h"
#include "engine/core/log.h"
#include "engine/ui/control.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/effects/fade_screen.h"
#include "ui/sound/sound_manager.h"

namespace lochos {
namespace {

constexpr float FADE_SECONDS = 0.5F;
constexpr float BUTTON_HEIGHT = 80;

// Leaves the buttons and the call to Show to the caller, so each question can have its own
// answers.
IDialogBox &Question(const std::string &title, const std::string &text) {
    return DialogBox::Instance()
        ->SetTitle(title)
        .SetPrefButtonHeight(BUTTON_HEIGHT)
        .SetText(text, false);
}

// A flag that was set to false counts as answered too, which is how a refusal is remembered.
bool NeverAnswered(const DSFlags::OnceFlag &flag) { return !flag.IsOlreadySet() && !flag.Flag(); }

/// The same click may have opened an advert, which would go with the scene before it was seen.
Routine AfterAdvert(std::function<void()> action) {
    // The action was taken by value, so the coroutine keeps its own copy while it waits, after the
    // caller's has gone.
    while (GADWrapper::IsAdvertOpen())
        co_await NextFrame();
    action();
}

} // namespace

void ToAnotherSceneButton::OnStart() {
    GetNode().Require<Button>().OnClick.Add(this, &ToAnotherSceneButton::OnClick);
}

void ToAnotherSceneButton::OnClick() {
    SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::buttonClick);
    // With no squad saved, a new game overwrites nothing, so the question is skipped even where
    // needConfirm is set.
    const bool nothingToLose = commandToGameManager == GameManager::NEW_GAME &&
                               GameManager::Instance()->Progress().GetSquad().IsEmpty();
    if (!needConfirm || nothingToLose) {
        FadeOn();
        return;
    }
    std::string title;
    std::string text;
    GetStrings(title, text);
    Question(title, text)
        .AddCancelButton(LocalizedStrings::no())
        .AddButton(LocalizedStrings::yes(), [self = Ref(this)] { self->FadeOn(); })
        .Show(dialogOwner);
}

void ToAnotherSceneButton::GetStrings(std::string &title, std::string &mes) const {
    if (scene == SceneIndex::MAIN_MENU) {
        // A new commander who trains first has no campaign yet to be kept.
        const bool lessonOnly = IsTutorial(GameManager::ActiveScene()) &&
                                GameManager::Instance()->Progress().GetSquad().IsEmpty();
        title = LocalizedStrings::quit_to_main_menu_title();
        mes = lessonOnly ? LocalizedStrings::quit_training_assert()
                         : LocalizedStrings::quit_to_main_menu_assert();
    } else if (scene == SceneIndex::MARKET && commandToGameManager == GameManager::NEW_GAME) {
        title = LocalizedStrings::start_new_game_title();
        mes = LocalizedStrings::start_new_game_assert();
    } else {
        // Any other pair ends here: a MARKET button that carries LOAD_SQUAD, for example, gets the
        // general question.
        title = LocalizedStrings::are_you_sure();
        mes = LocalizedStrings::assert_choise();
    }
}

void ToAnotherSceneButton::FadeOn() {
    AfterFade([this] { LoadLevel(false); });
}

// Used for the first click and again for each answer to the training offer. Without a fade screen
// the action runs at once.
void ToAnotherSceneButton::AfterFade(std::function<void()> action) {
    // The dialog lies over the fade's cover, where a second click could still reach it.
    DialogBox::Instance()->Hide();
    if (FadeScreen *fade = FadeScreen::Instance()) {
        // Subscribed before FadeOn, so the end of the fade cannot be missed, and only once, so
        // that other fades do not repeat the action.
        fade->OnFadeOn.AddOnce(
            this, [this, action = std::move(action)] { StartRoutine(AfterAdvert(action)); });
        fade->FadeOn(FADE_SECONDS);
    } else {
        action();
    }
}

// With false, a new game may stop at the training offer. A refusal comes back with true, which
// leads straight to the market instead of asking again.
void ToAnotherSceneButton::LoadLevel(bool skipTutorialDialogs) {
    GameManager &game = *GameManager::Instance();
    // Stored before the scene is chosen, so it is already in place when a lesson is accepted from
    // OfferTraining.
    game.command = commandToGameManager;
    switch (scene) {
    case SceneIndex::MAIN_MENU:
        game.LoadMainMenu();
        break;
    case SceneIndex::MARKET:
        if (commandToGameManager == GameManager::NEW_GAME && !skipTutorialDialogs)
            OfferTraining();
        else
            game.LoadMarket();
        break;
    case SceneIndex::LEVEL:
        game.LoadNextLevel();
        break;
    case SceneIndex::LOADING_SCREEN:
        Log::Info("Не ну это перебор уже. Сюда незя пепеходить напрямую!");
        break;
    default:
        if (IsTutorial(scene))
            game.LoadTutorialLevel(scene);
        else
            game.LoadTestingLevel(scene);
    }
}

// Makes at most one offer per call: the first lesson if training was never started or refused,
// else the available lesson if the training is neither completed nor refused, else no question and
// the market.
void ToAnotherSceneButton::OfferTraining() {
    // The answer comes after this function has returned. The flag is therefore captured by
    // reference to the one inside the player's progress, not to a local, and that object must stay
    // in place while the question is open.
    const auto offer = [self = Ref(this)](IDialogBox &dialog, SceneIndex lesson,
                                          DSFlags::OnceFlag &answered) {
        const auto accept = [lesson] { GameManager::Instance()->LoadTutorialLevel(lesson); };
        const auto decline = [self, &answered] {
            // Writes back the value the flag already has: a refusal marks it as set without
            // claiming that the training was started or completed.
            answered.SetFlag(answered.Flag());
            self->LoadLevel(true);
        };
        // The screen is already dark from the first fade when this question appears; AfterFade
        // hides the dialog before either answer loads a scene.
        dialog.AddButton(LocalizedStrings::yes(), [self, accept] { self->AfterFade(accept); })
            .AddButton(LocalizedStrings::no(), [self, decline] { self->AfterFade(decline); })
            .Show(nullptr);
    };

    DSFlags &flags = GameManager::Instance()->Progress().Flags();
    if (NeverAnswered(flags.isTrainingStartedAtLeastOnce))
        offer(Question(LocalizedStrings::first_game_load_title(),
                       LocalizedStrings::first_game_load_message()),
              SceneIndex::LEVEL_TUTORIAL_1, flags.isTrainingStartedAtLeastOnce);
    else if (NeverAnswered(flags.isTutorialCompleted))
        offer(Question(LocalizedStrings::continue_training_title(),
                       LocalizedStrings::continue_training_message()),
              flags.avalaibleTutorialLevel, flags.isTutorialCompleted);
    else
        GameManager::Instance()->LoadMarket();
}

} // namespace lochos
