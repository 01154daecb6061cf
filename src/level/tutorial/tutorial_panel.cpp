/*
 * Drives the steps of a training level from trigger events and from cards being closed. OnStart
 * hands the events to Action, which checks a step's condition, applies its switches, keeps it in
 * lastTip and may open a card that pauses the game. Ok releases the pause and calls Hide, which
 * writes the current order from lastTip and may run a chained step through Action again. The
 * review pages through the copies in tipsToReview and leaves lastTip alone, so closing it brings
 * back the order of the last live step.
 */
#include "level/tutorial/tutorial_panel.h"

#include "data/progress/player_progress.h"
#include "data/text/localization.h"
#include "engine/core/log.h"
#include "engine/core/number_pattern.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/game_tips_panel.h"

#include <algorithm>

namespace lochos {
namespace {

void SetActive(const Ref<Button> &button, bool active) {
    if (button)
        button->GetNode().SetActive(active);
}

std::string Whole(int number) { return FormatNumber(number, "0."); }

} // namespace

void TutorialPanel::OnStart() {
    anotherTipTriggersId.clear();
    tipsToReview.clear();
    const auto bind = [this](const Ref<Button> &button, void (TutorialPanel::*handler)()) {
        if (button)
            button->OnClick.Add(this, handler);
    };
    bind(buttonOpenReview, &TutorialPanel::OpenReview);
    bind(buttonCloseReview, &TutorialPanel::CloseReview);
    bind(buttonPrev, &TutorialPanel::Prev);
    bind(buttonNext, &TutorialPanel::Next);
    bind(buttonOk, &TutorialPanel::Ok);
    // Shown once there is something to look back on.
    SetActive(buttonOpenReview, false);

    for (std::size_t j = 0; j < triggerTips.size(); ++j) {
        TriggerTip &step = triggerTips[j];
        // The id must be set before the handler below copies the step: Action uses it to find the
        // entry to mark. The copy's own `executed` goes stale, and only the entry in triggerTips
        // counts.
        step.id = static_cast<int>(j);
        if (step.needExequteAnotherTriggerAftarThat)
            anotherTipTriggersId.push_back(step.anotherTriggerIndex);
        if (step.trigger)
            step.trigger->EventOf(step.triggerType).Add(this, [this, copy = step](bool &used) {
                used = Action(copy);
            });
    }
    // lastTip holds no tip yet, so the panel shuts without writing an order.
    Hide();
}

bool TutorialPanel::Runs(const TriggerTip &step) { return step.tip.has_value(); }

// The card stops the game with no pause menu behind it, and lets it go only if it stopped it: the
// review can be opened while the player has paused.
void TutorialPanel::Pause(bool pause) {
    GameManager *game = GameManager::Instance();
    if (!game)
        return;
    // A second card over the first changes nothing here: the game is already paused and the flag
    // stays set, so one release is enough.
    if (pause && !game->GamePaused()) {
        game->PauseGame(false);
        _pausedByCard = true;
    } else if (!pause && std::exchange(_pausedByCard, false)) {
        // The exchange has already cleared the flag, so a further release cannot undo a pause that
        // the player has made since.
        game->ResumeGame(false);
    }
}

// Checks, runs and records one step. `ttip` may be an entry of triggerTips or a copy held by a
// handler, so the outcome is written through its id.
bool TutorialPanel::Action(const TriggerTip &ttip) {
    // The scene that goes takes its script along.
    if (Scene::Get().TearingDown())
        return false;
    // An index out of range gives null, and a previous step that cannot be found counts as not
    // executed.
    const auto at = [this](int index) -> TriggerTip * {
        return index >= 0 && index < std::ssize(triggerTips)
                   ? &triggerTips[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    bool result = true;
    if (ttip.requiresExequtePreviousTrigger) {
        const TriggerTip *previous = at(ttip.previousTriggerIndex);
        result = previous && previous->executed;
    }
    if (result && ttip.isLastTrigger) {
        GameManager &game = *GameManager::Instance();
        DSFlags &flags = game.Progress().Flags();
        const SceneIndex scene = GameManager::ActiveScene();
        // Training levels follow each other by scene number. LEVEL_TUTORIAL_2 still leads on to
        // the scene after it; only a later one completes the training.
        if (static_cast<int>(scene) <= static_cast<int>(SceneIndex::LEVEL_TUTORIAL_2)) {
            const auto next = static_cast<SceneIndex>(static_cast<int>(scene) + 1);
            // Only ever raised, so that replaying an early level does not lock one already
            // reached.
            if (static_cast<int>(flags.avalaibleTutorialLevel) < static_cast<int>(next))
                flags.avalaibleTutorialLevel = next;
            game.LoadTutorialLevel(next);
        } else {
            flags.isTutorialCompleted.SetFlag(true);
            game.LoadMainMenu();
        }
    } else if (result) {
        // Must come before the card can be closed: Hide takes both the order text and the chained
        // index from lastTip.
        if (tipsPanel)
            SetTip(ttip, false);
        for (const Ref<CanvasGroup> &group : ttip.toHide)
            if (group)
                group->SetShown(false);
        for (const Ref<CanvasGroup> &group : ttip.toShow)
            if (group)
                group->SetShown(true);
        for (const Ref<CanvasGroup> &group : ttip.toEnable)
            if (group)
                group->interactable = true;
        for (const Ref<CanvasGroup> &group : ttip.toDisable)
            if (group)
                group->interactable = false;
        for (const Ref<Node> &node : ttip.toActivate)
            if (node)
                node->SetActive(true);
        for (const Ref<Node> &node : ttip.toDeactivate)
            if (node)
                node->SetActive(false);
        if (ttip.dublicateToReview) {
            tipsToReview.push_back(ttip);
            SetActive(buttonOpenReview, true);
        }
        // A step without a tip has still done its switching above, but leaves the panel and the
        // pause as they are.
        if (Runs(ttip)) {
            Show();
            Pause(true);
        }
    }
    // A refused run writes false, even over an earlier true, and steps that depend on this one are
    // then refused too.
    if (TriggerTip *own = at(ttip.id))
        own->executed = result;
    return result;
}

void TutorialPanel::SetTip(const TriggerTip &ttip, bool itsReview) {
    if (ttip.tip && tipsPanel)
        tipsPanel->SetTip(*ttip.tip);
    if (!itsReview)
        lastTip = ttip;
}

// Lays the panel out with Ok alone. OpenReview calls this as well, then swaps the buttons, so its
// own changes have to follow the call.
void TutorialPanel::Show() {
    SetActive(buttonOk, true);
    SetActive(buttonPrev, false);
    SetActive(buttonNext, false);
    SetActive(buttonCloseReview, false);
    if (textNumbersPanel)
        textNumbersPanel->SetActive(false);
    if (panelCanvasGroup)
        panelCanvasGroup->SetShown(true);
    if (currentOrderText)
        currentOrderText->GetNode().SetActive(false);
}

bool TutorialPanel::IsShown() const { return panelCanvasGroup && panelCanvasGroup->alpha > 0; }

void TutorialPanel::Hide() {
    if (panelCanvasGroup)
        panelCanvasGroup->SetShown(false);
    // With no text to keep, the label stays off, as Show left it.
    if (lastTip.screenTextDublicate && lastTip.tip && currentOrderText) {
        const SOTip &tip = *lastTip.tip;
        const std::string &text =
            tip.isLocalisedText ? Localization::GetString(tip.tipText) : tip.tipText;
        currentOrderText->SetText(std::string(ORDER_PREFIX) + text);
        currentOrderText->GetNode().SetActive(true);
    }
    ExequteAnotherTipTrigger();
}

// Runs the step that lastTip chains to, if it is still registered. A registration is used up even
// when the step is refused: with {2, 5} registered and lastTip pointing at 5, the list becomes {2}
// and step 5 runs.
void TutorialPanel::ExequteAnotherTipTrigger() {
    const std::vector<int> registered = anotherTipTriggersId;
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const int index = registered[i];
        if (index < 0 || index >= std::ssize(triggerTips)) {
            Log::Info("Tакого индекса нет!!!!!!!");
            continue;
        }
        if (index != lastTip.anotherTriggerIndex)
            continue;
        // Taken off the list first: the step may close a card of its own on the way.
        anotherTipTriggersId.erase(anotherTipTriggersId.begin() + static_cast<std::ptrdiff_t>(i));
        Action(triggerTips[static_cast<std::size_t>(index)]);
        return;
    }
}

void TutorialPanel::Ok() {
    // Released before Hide, which may open the card of a chained step and pause again; a release
    // after that would set the game running behind the new card.
    Pause(false);
    Hide();
}

void TutorialPanel::OpenReview() {
    // Starts at the newest card. An empty list leaves -1 here and opens nothing.
    reviewIndex = static_cast<int>(tipsToReview.size()) - 1;
    if (tipsToReview.empty())
        return;
    SetTip(tipsToReview.back(), true);
    Show();
    SetActive(buttonOk, false);
    SetActive(buttonCloseReview, true);
    SetActive(buttonPrev, true);
    SetActive(buttonNext, true);
    RefreshReviewButtons();
    if (textNumbersPanel)
        textNumbersPanel->SetActive(true);
    // The newest card is also the last, so its number equals the count: with four cards both
    // labels read 4.
    const std::string count = Whole(static_cast<int>(tipsToReview.size()));
    if (currentNumber)
        currentNumber->SetText(count);
    if (allNumber)
        allNumber->SetText(count);
    Pause(true);
}

void TutorialPanel::CloseReview() {
    Hide();
    Pause(false);
}

// Needs a reviewIndex within tipsToReview; Prev and Next check the ends before they move it.
void TutorialPanel::ShowReviewCard() {
    SetTip(tipsToReview[static_cast<std::size_t>(reviewIndex)], true);
    if (currentNumber)
        currentNumber->SetText(Whole(reviewIndex + 1));
    RefreshReviewButtons();
}

void TutorialPanel::Prev() {
    if (reviewIndex <= 0)
        return;
    --reviewIndex;
    ShowReviewCard();
}

void TutorialPanel::Next() {
    // std::ssize is signed, so an empty list gives a limit of -1 instead of wrapping round to a
    // huge number.
    if (reviewIndex >= std::ssize(tipsToReview) - 1)
        return;
    ++reviewIndex;
    ShowReviewCard();
}

// With three cards, index 0 disables Prev, index 2 disables Next, and index 1 leaves both usable.
void TutorialPanel::RefreshReviewButtons() const {
    if (buttonPrev)
        buttonPrev->SetInteractable(reviewIndex > 0);
    if (buttonNext)
        buttonNext->SetInteractable(reviewIndex < std::ssize(tipsToReview) - 1);
}

} // namespace lochos
