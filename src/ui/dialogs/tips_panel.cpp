/*
 * Fills one shared popup from a Description, section by section, then opens and places it. Show
 * leaves Open to the end, because the layout has to be rebuilt with the final content before the
 * panel's size can be used to keep it on the screen. Open and the drag both compute a point in
 * canvas units and pass it to PlaceAt, which turns it back into a world position.
 */
#include "ui/dialogs/tips_panel.h"

#include "data/text/extensions.h"
#include "data/text/localized_strings.h"
#include "data/text/string_formats.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/dialogs/main_canvases.h"
#include "ui/dialogs/stats_block.h"
#include "ui/sound/sound_manager.h"

namespace lochos {
namespace {

/// A label without text takes no room.
void ShowIfAny(Label &label, std::string_view text) {
    label.SetText(text);
    label.GetNode().SetActive(!text.empty());
}

void ShowAmount(Label &label, std::optional<int> amount) {
    using namespace StringFormats;
    // Zero counts as an amount and is formatted; a missing amount becomes an empty text, which
    // hides the label.
    ShowIfAny(label, amount ? FormatNumber(*amount, intSeparatorNumber, nfi) : "");
}

MainCanvases &MainCanvas() { return *Ref(MainCanvases::MainInstance()); }

} // namespace

void TipsPanel::OnAwake() {
    _instance = this;
    Hide();
}

void TipsPanel::OnEnable() { SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::windowOpen); }

void TipsPanel::OnDisable() { SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::windowClosed); }

void TipsPanel::Show(const Description &desc, Vec2 worldPos,
                     const std::vector<std::function<void()>> &actions,
                     const std::vector<std::string> &actionsNames) {
    itemIcon->SetSprite(desc.icon);
    itemIcon->GetNode().SetActive(static_cast<bool>(desc.icon));
    name->SetText(desc.name);
    ShowIfAny(*description, desc.desc);
    FillRows(*constraintsPanel, desc.constraints);
    ShowIfAny(*statsName, desc.statsName);
    FillRows(*statsPanel, desc.stats);
    ShowIfAny(*secondStatsName, desc.secondStatsName);
    FillRows(*secondStatsPanel, desc.secondStats);
    FillCost(desc.cost);
    FillCondition(desc.condition);

    howToUsePanel->SetName(LocalizedStrings::how_to_use());
    howToUsePanel->SetValue(desc.useType, true);
    howToUsePanel->GetNode().SetActive(!desc.useType.empty());

    FillActions(actions, actionsNames);
    Open(worldPos);
}

void TipsPanel::FillRows(Node &panel, const Description::Lines &lines) const {
    // The rows of the previous description go at once, since Open rebuilds the layout within the
    // same call to Show.
    panel.DestroyChildrenImmediate();
    for (const Description::DescriptionItem &line : lines) {
        auto &row = statsBlockOriginal.Instantiate(&panel).Require<StatsBlock>();
        row.SetName(line.name);
        row.SetValue(line.description, line.itPositiveDesc);
    }
    panel.SetActive(!lines.empty());
}

void TipsPanel::FillCost(const std::optional<Description::CostInfo> &cost) const {
    // Hidden by opacity alone: the node stays active, unlike the other sections. The old texts may
    // stay, as the next description with a cost overwrites them.
    costPanel->alpha = cost ? 1 : 0;
    if (!cost)
        return;
    ShowAmount(*costPerOneText, cost->costPerOne);
    ShowAmount(*costAllText, cost->costAll);
    // A cost without a currency gets the silver icon. The sprite list must cover the whole enum,
    // as at() throws for a value beyond its end.
    currencyIcon->SetSprite(
        currency.at(static_cast<std::size_t>(cost->costCurrency.value_or(Currency::SILVER))));
}

void TipsPanel::FillCondition(const std::optional<Description::ConditionsInfo> &condition) const {
    conditionText->GetNode().SetActive(condition.has_value());
    // Set in both cases, because the panel is reused and would otherwise keep the alignment of the
    // previous description.
    name->SetAlign(condition ? Align::BottomLeft : Align::Left);
    if (condition) {
        conditionText->SetText(condition->name);
        conditionText->SetColor(Tools::Extensions::GetColor(condition->value));
    }
}

void TipsPanel::FillActions(const std::vector<std::function<void()>> &actions,
                            const std::vector<std::string> &actionsNames) {
    // Names and actions are paired by index, so lists of different lengths, such as two actions
    // and one name, give no buttons at all.
    const bool any = !actions.empty() && actions.size() == actionsNames.size();
    actionButtonsPanel->SetActive(any);
    if (!any)
        return;
    actionButtonsPanel->DestroyChildrenImmediate();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Node &button = actionButtonOriginal.Instantiate(actionButtonsPanel);
        button.SetName("TipAction" + std::to_string(i + 1));
        button.Child(0).Require<Label>().SetText(actionsNames[i]);
        button.Require<Button>().OnClick.Add(this, actions[i]);
    }
}

Node *TipsPanel::GetActionButtonAt(int index) const {
    const bool exists = index >= 0 && index < actionButtonsPanel->ChildCount();
    return exists ? &actionButtonsPanel->Child(index) : nullptr;
}

Routine TipsPanel::WaitForeRebuildPanel(Vec2 worldPos) {
    GetRect().RebuildLayout();
    co_await EndOfFrame();
    // Open keeps the place of a panel that is showing, so worldPos counts only if the panel is
    // hidden by now.
    Open(worldPos);
}

void TipsPanel::Open(Vec2 worldPos) {
    // Must be read before the node is activated: afterwards the panel would count as showed and
    // its old position would win over worldPos.
    const Vec2 center = Showed() ? GetNode().Position() : worldPos;
    GetNode().SetActive(true);
    GetRect().RebuildLayout();
    PlaceAt(MainCanvas().WorldToScreenPoint(center));
}

void TipsPanel::PlaceAt(Vec2 canvasPoint) const {
    MainCanvases &canvas = MainCanvas();
    GetNode().SetPosition(
        canvas.ScreenToWorldPoint(canvas.ClampToScreenRect(canvasPoint, GetRect().Size())));
}

// Each press starts as a tap. Without this reset, the flag of an earlier drag would keep the next
// tap from closing the panel.
void TipsPanel::OnPointerDown(const PointerEventData &) { _dragged = false; }

void TipsPanel::OnBeginDrag(const PointerEventData &) {
    _dragged = true;
    startSwipePosition = MainCanvas().WorldToScreenPoint(GetNode().Position());
}

void TipsPanel::OnDrag(const PointerEventData &event) {
    const float scale = MainCanvas().GetCanvas().ScaleFactor();
    // Works from the whole distance since the press, not from the last event, so clamping at an
    // edge adds up no error. Pointer distances are divided by the canvas scale: at a scale of 2,
    // 100 units of pointer travel move the panel by 50.
    PlaceAt(startSwipePosition + (event.position - event.pressPosition) / scale);
}

void TipsPanel::OnPointerUp(const PointerEventData &) {
    if (!_dragged)
        Hide();
}

} // namespace lochos
