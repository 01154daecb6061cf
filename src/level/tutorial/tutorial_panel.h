#pragma once

#include "battle/items/tip.h"
#include "level/tutorial/trigger_event.h"

#include <optional>
#include <vector>

namespace lochos {

class Button;
class CanvasGroup;
class GameTipsPanel;
class Label;

/// Runs the script of a training level. Each step starts on an event of a trigger, or when the
/// card of another step is closed; it may show a card and pause the game, switch parts of the
/// screen and the scene, and end the level. Steps marked for review can be leafed through again,
/// and the text of the last card stays on the screen as the current order while the panel is shut.
class TutorialPanel final : public Component {
public:
    /// One step of the script.
    struct TriggerTip {
        /// Its place in `triggerTips`, set at the first frame.
        int id = 0;
        /// Whether its last run went through.
        bool executed = false;
        /// Running it ends the level, for the next one or, after the last, the main menu.
        bool isLastTrigger = false;
        /// Without one, the step runs only when chained.
        Ref<GOTriggerEvent> trigger;
        TriggerType triggerType = TriggerType::ENTER;
        /// Without one, no card is shown and the game goes on.
        std::optional<SOTip> tip;
        /// Its text stays on the screen as the current order once the card is closed.
        bool screenTextDublicate = false;
        /// It joins the review when it runs.
        bool dublicateToReview = false;
        /// Closing its card runs the step at `anotherTriggerIndex`.
        bool needExequteAnotherTriggerAftarThat = false;
        int anotherTriggerIndex = 0;
        /// It runs only after the step at `previousTriggerIndex` has.
        bool requiresExequtePreviousTrigger = false;
        int previousTriggerIndex = 0;
        /// Hidden and let through, or shown and touchable.
        std::vector<Ref<CanvasGroup>> toHide;
        std::vector<Ref<CanvasGroup>> toShow;
        /// Made usable, or greyed.
        std::vector<Ref<CanvasGroup>> toEnable;
        std::vector<Ref<CanvasGroup>> toDisable;
        std::vector<Ref<Node>> toActivate;
        std::vector<Ref<Node>> toDeactivate;
    };

    /// The prefix of the current order: the font is a key of the rich text, which maps it to the
    /// game's serif face.
    static constexpr const char *ORDER_PREFIX =
        "<font=\"PFHellenicaSerifPro-Regular SDF\"><mark=#000000>";

    Ref<GameTipsPanel> tipsPanel;
    Ref<Button> buttonOk;
    Ref<CanvasGroup> panelCanvasGroup;
    Ref<Label> currentOrderText;
    Ref<Button> buttonOpenReview;
    Ref<Button> buttonCloseReview;
    Ref<Button> buttonPrev;
    Ref<Button> buttonNext;
    Ref<Node> textNumbersPanel;
    Ref<Label> currentNumber;
    Ref<Label> allNumber;

    std::vector<TriggerTip> triggerTips;
    /// The last step shown live.
    TriggerTip lastTip;
    /// The steps that closing a card may still run.
    std::vector<int> anotherTipTriggersId;
    std::vector<TriggerTip> tipsToReview;
    int reviewIndex = 0;

    /// Runs a step, and keeps the result in its `executed`.
    bool Action(const TriggerTip &ttip);
    void SetTip(const TriggerTip &ttip, bool itsReview);
    /// Opens the panel for a live step.
    void Show();
    /// Shuts it, leaves the current order on the screen and runs a chained step.
    void Hide();
    void ExequteAnotherTipTrigger();

    /// The panel is open.
    bool IsShown() const;

    void OnStart() override;

private:
    void Ok();
    void OpenReview();
    void CloseReview();
    void Prev();
    void Next();
    void ShowReviewCard();
    void RefreshReviewButtons() const;
    static bool Runs(const TriggerTip &step);
    void Pause(bool pause);

    bool _pausedByCard = false;
};

using TriggerTip = TutorialPanel::TriggerTip;

} // namespace lochos
