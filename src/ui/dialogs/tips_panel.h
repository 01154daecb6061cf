#pragma once

#include "battle/items/description.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

#include <functional>
#include <string>
#include <vector>

namespace lochos {

class CanvasGroup;
class Image;
class Label;
class StatsBlock;

/// The popup that shows a Description. It stays on the screen, can be dragged, and closes on a tap.
/// Its action buttons are the nodes "TipAction1", "TipAction2" and so on.
class TipsPanel final : public UiComponent, public PressHandler, public DragHandler {
public:
    static TipsPanel *Instance() { return _instance; }

    Ref<Image> itemIcon;
    Ref<Label> name;
    Ref<Label> description;
    Ref<Node> constraintsPanel;
    Ref<Node> statsPanel;
    Ref<Node> secondStatsPanel;
    Ref<Label> statsName;
    Ref<Label> secondStatsName;
    /// A row with a StatsBlock.
    Template statsBlockOriginal;
    Ref<StatsBlock> howToUsePanel;
    Ref<Label> conditionText;
    Ref<CanvasGroup> costPanel;
    Ref<Label> costPerOneText;
    Ref<Label> costAllText;
    Ref<Image> currencyIcon;
    /// In the order of Currency.
    std::vector<Sprite> currency;
    Ref<Node> actionButtonsPanel;
    /// A button whose first child has the label.
    Template actionButtonOriginal;

    bool Showed() const { return GetNode().IsActiveInHierarchy(); }
    /// A hidden panel opens around `worldPos`; one that is open stays where it is. It gets a button
    /// for each action when each has a name.
    void Show(const Description &desc, Vec2 worldPos,
              const std::vector<std::function<void()>> &actions = {},
              const std::vector<std::string> &actionsNames = {});
    void Hide() { GetNode().SetActive(false); }
    /// Closes the panel, if there is one: a card opened in a battle would stand over the screen
    /// that ends it.
    static void HideAny() {
        if (TipsPanel *tips = Instance())
            tips->Hide();
    }
    /// Null when there is none.
    Node *GetActionButtonAt(int index) const;

    /// Lays the panel out, and places it once the frame has been drawn.
    Routine WaitForeRebuildPanel(Vec2 worldPos);

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData &event) override;
    void OnPointerUp(const PointerEventData &event) override;
    void OnBeginDrag(const PointerEventData &event) override;
    void OnDrag(const PointerEventData &event) override;

private:
    void FillRows(Node &panel, const Description::Lines &lines) const;
    void FillCost(const std::optional<Description::CostInfo> &cost) const;
    void FillCondition(const std::optional<Description::ConditionsInfo> &condition) const;
    void FillActions(const std::vector<std::function<void()>> &actions,
                     const std::vector<std::string> &actionsNames);
    void Open(Vec2 worldPos);
    /// As near to a point in canvas units as the screen allows.
    void PlaceAt(Vec2 canvasPoint) const;

    static inline Ref<TipsPanel> _instance;

    /// Where the panel was when the drag began, in canvas units.
    Vec2 startSwipePosition;
    bool _dragged = false;
};

/// A click on its node closes the tips panel.
class HideTipsPanel final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEventData &) override { TipsPanel::Instance()->Hide(); }
};

} // namespace lochos
