/*
 * Small components that guide the player through menus and lessons: help shown once, paged help,
 * hints placed on a button or a shield, and one-time set-up of nodes. Most do their work in a
 * single lifecycle callback, and several remove themselves afterwards so that it happens once.
 * Those that read or change the player's progress reach it through the GameManager and do nothing
 * without one.
 */
#include "level/tutorial/tutorial_hints.h"

#include "data/progress/player_progress.h"
#include "engine/core/number_pattern.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "level/flow/game_manager.h"
#include "level/flow/to_another_scene_button.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/inventory/inventory_ui.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/effects/relative_animation.h"

#include <algorithm>

namespace lochos {
namespace {

// Returns a reference into the progress flags, so the caller can clear the flag in place.
bool &HelpFlag(DSFlags::MarketHelp &help, StartMarketSceneTutorial::Type type) {
    using enum StartMarketSceneTutorial::Type;
    switch (type) {
    case OVERVIEW:
        return help.needOverviewHelp;
    case MARKET:
        return help.needMarketPlaceHelp;
    case HOSPITAL:
        return help.needHospitalHelp;
    case STUDIES:
        return help.needStudiesHelp;
    case TRAINING:
        return help.needTrainingwHelp;
    case DONATE:
        break;
    }
    return help.needDonateHelp;
}

} // namespace

void StartMarketSceneTutorial::OnStart() {
    const GameManager *game = GameManager::Instance();
    if (!game)
        return;
    bool &flag = HelpFlag(game->Progress().Flags().marketHelp, type);
    // Reads and clears the flag in one step. The first start finds true and shows the tutorial; a
    // later one finds false and enables the next tutorial instead. The flag is spent even when no
    // tutorial node is set.
    if (std::exchange(flag, false)) {
        if (tutorial)
            tutorial->SetActive(true);
    } else if (enableNextTutorial) {
        enableNextTutorial->SetEnabled(true);
    }
}

// Opening the help again starts from the first page, wherever it was left.
void HelpPages::OnEnable() { ShowPage(0); }

void HelpPages::Next() { ShowPage(_page + 1); }

void HelpPages::ShowPage(int index) {
    const int count = static_cast<int>(pages.size());
    // With 3 pages, asking for index 3 stays on 2. The inner max keeps the upper bound at 0 when
    // there are no pages, since std::clamp needs its bounds in order.
    _page = std::clamp(index, 0, std::max(count - 1, 0));
    for (int i = 0; i < count; ++i)
        if (const Ref<Node> &page = pages[static_cast<std::size_t>(i)])
            page->SetActive(i == _page);
    // With no pages this is 0 >= -1, so the done node shows and the next node is hidden.
    const bool last = _page >= count - 1;
    if (next)
        next->SetActive(!last);
    if (done)
        done->SetActive(last);
    if (counter) {
        // A lone page needs no counter. Index 1 of 3 reads as 2 / 3.
        counter->GetNode().SetActive(count > 1);
        counter->SetText(FormatNumber(_page + 1, "0") + " / " + FormatNumber(count, "0"));
    }
}

void SetAnimationTargetPositonAsTooltipActionButtoAtIndex::OnStart() {
    inited = true;
    StartRoutine(SetUp());
}

// Before OnStart has run this does nothing, so the first set-up comes from there and the first
// enabling does not begin a second routine. Every later enabling sets up again.
void SetAnimationTargetPositonAsTooltipActionButtoAtIndex::OnEnable() {
    if (inited)
        StartRoutine(SetUp());
}

void SetAnimationTargetPositonAsTooltipActionButtoAtIndex::OnDisable() {
    // Undoes the subscription made in SetUp, so clicks do not reach this component while it is
    // disabled.
    if (button)
        button->OnClick.Remove(this);
}

Routine SetAnimationTargetPositonAsTooltipActionButtoAtIndex::SetUp() {
    // The button is looked up a frame later, so one that is made or replaced during this frame is
    // found.
    co_await NextFrame();
    animation = GetNode().Get<RelativeAnimation>();
    const TipsPanel *tips = TipsPanel::Instance();
    Node *found = tips ? tips->GetActionButtonAt(index) : nullptr;
    if (!found || !animation)
        co_return;
    for (RelativeAnimation::AnimationPoint &point : animation->Points())
        point.positionTransform = found;
    button = found->Get<Button>();
    if (button) {
        // Removing first keeps a repeated set-up on the same button from subscribing twice, which
        // would run the actions twice for one click.
        button->OnClick.Remove(this);
        button->OnClick.Add(this, &SetAnimationTargetPositonAsTooltipActionButtoAtIndex::Clicked);
    }
}

void SetAnimationTargetPositonAsTooltipActionButtoAtIndex::Clicked() {
    for (const auto &action : TipsPanelOnClickOk)
        action();
}

void SetPositionAsShieldItem::Invoke() {
    if (!rootTransform)
        return;
    // Walks the tree depth-first with its own stack, the root included. The last child pushed is
    // taken first, so later siblings are searched before earlier ones. Only pieces directly under
    // a cell count, the first shield found ends the search, and the node stays where it was when
    // there is none.
    std::vector<Node *> stack{&*rootTransform};
    while (!stack.empty()) {
        Node *node = stack.back();
        stack.pop_back();
        if (node->Get<InventoryCellUI>())
            for (Node *child : node->Children()) {
                const DragEquipment *piece = child->Get<DragEquipment>();
                // An emptied slot holds a piece marked empty, for every soldier.
                const EquipmentStack *stack =
                    piece && piece->Stack() ? &piece->EquipStack() : nullptr;
                if (stack && stack->Count() > 0 && !stack->equipmentStats.empty &&
                    stack->equipmentStats.type == EquipmentStats::TypeOfEquipment::SHIELD) {
                    GetNode().SetPosition(child->Position());
                    return;
                }
            }
        for (Node *child : node->Children())
            stack.push_back(child);
    }
}

void EnableTutorialButton::OnAwake() {
    btn = GetNode().Get<Button>();
    b = GetNode().Get<ToAnotherSceneButton>();
}

void EnableTutorialButton::OnEnable() {
    const GameManager *game = GameManager::Instance();
    if (!btn || !b || !game)
        return;
    // Compares the enumerators as numbers, so it relies on them rising in the order of unlocking.
    // With 3 as the available level, scenes numbered up to 3 can be pressed and 4 cannot.
    btn->SetInteractable(static_cast<int>(game->Progress().Flags().avalaibleTutorialLevel) >=
                         static_cast<int>(b->scene));
}

void AddPlayerScoreForTutorial::OnStart() {
    const GameManager *game = GameManager::Instance();
    if (!game || currency == Currency::ANY)
        return;
    // Setting the amount tells its listeners, with the old and the new value.
    DSPlayerScore::Score &amount = game->Progress().Score().Balance(currency);
    // Adds to what is there: a balance of 50 and a score of 20 give 70.
    amount.SetValue(amount.Value() + scoreValue);
}

// The `onStart` flag picks which of the two callbacks does the work. When it is set, this one must
// return without destroying the component, or OnStart would never come. Removing the component
// after hiding the node matters too: otherwise OnStart could hide the node again once something
// switches it on.
void DeactivateOnAwake::OnAwake() {
    if (onStart)
        return;
    GetNode().SetActive(false);
    DestroyImmediate();
}

void DeactivateOnAwake::OnStart() {
    GetNode().SetActive(false);
    DestroyImmediate();
}

void ActivateWhenGameRuns::OnFrame() {
    const GameManager *game = GameManager::Instance();
    // Having no manager counts as running. While the game is paused this just waits for the next
    // frame.
    if (game && game->GamePaused())
        return;
    if (toActivate)
        toActivate->SetActive(true);
    // Removes only this component, so a node that is switched off later is not forced on again.
    Destroy();
}

void ResetPositionOnAwake::OnAwake() {
    if (UiRect *rect = GetNode().Get<UiRect>())
        rect->SetAnchoredPosition({});
    // The component goes whether or not there was a rectangle, and later moves of the node are
    // left alone.
    DestroyImmediate();
}

} // namespace lochos
