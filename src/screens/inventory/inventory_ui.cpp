/*
 * Draws item stacks as pieces inside cells. RefreshUI is the gate for every redraw: it calls the
 * subclass's DrawCells, which fills each cell through SetImage or SetConsumable. SetImage replaces
 * the cell's piece and then lets the cell restyle itself through InventoryCellUI, so the cell's
 * look follows the new piece.
 */
#include "screens/inventory/inventory_ui.h"

#include "engine/ui/image.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/market/prices.h"

namespace lochos {
namespace {

constexpr Color PRICED_IN_GOLD{1, 1, 0, 1};
constexpr Color PARTLY_USED{1, 0.8F, 0.8F, 1};

} // namespace

void AInventoryUI::RefreshUI() {
    if (GetNode().IsActiveInHierarchy())
        DrawCells();
}

void AInventoryUI::OnStart() {
    // An OnEnable that comes before this point draws nothing, so the first drawing waits until a
    // subclass's OnStart has done its setup.
    _started = true;
    RefreshUI();
}

void AInventoryUI::OnEnable() {
    if (_started)
        RefreshUI();
}

Drag *AInventoryUI::SetImage(const Template &original, Node &cell, std::shared_ptr<AStack> stack,
                             bool draggable) {
    // The piece is taken to be the last child; earlier children stay in the cell.
    if (cell.ChildCount() > 0)
        cell.Children().back()->DestroyImmediate();

    Drag *piece = nullptr;
    // Without a template, a stack or main properties the cell is left without a piece.
    if (const auto *item = original && stack ? stack->MainProperties() : nullptr) {
        Node &node = original.Instantiate(&cell);
        auto &image = node.Require<Image>();
        image.SetSprite(item->icon);
        if (item->currency == Currency::GOLD)
            image.SetColor(PRICED_IN_GOLD);
        piece = &node.Require<Drag>();
        piece->CanDrag = draggable;
        piece->SetStack(std::move(stack));
        piece->Seat();
    }
    // Runs last because it reads the piece now in the cell, and also for a cleared cell, which
    // thereby loses its worn look.
    if (const auto *style = cell.Get<InventoryCellUI>())
        style->Present();
    return piece;
}

void AInventoryUI::SetConsumable(const Template &original, Node &cell, const ConsumableStack &stack,
                                 bool draggable) {
    const Drag *piece =
        SetImage(original, cell, std::make_shared<ConsumableStack>(stack), draggable);
    if (!piece)
        return;
    piece->ShowCount(StackLimit(stack) ? std::to_string(stack.Count()) : "");
    // Comes after SetImage, so this tint replaces the gold one.
    if (IsRemnant(stack))
        piece->GetNode().Require<Image>().SetColor(PARTLY_USED);
}

void AInventoryUI::RefreshSoon() {
    // Calls made during the wait are dropped and do not prolong it: at 0.2 seconds, calls at 0,
    // 0.1 and 0.15 give one redraw at 0.2. A hidden view needs none, since OnEnable redraws it.
    if (!_pendingRefresh.IsRunning() && GetNode().IsActiveInHierarchy())
        _pendingRefresh = StartRoutine(WaitForRefresh());
}

Routine AInventoryUI::WaitForRefresh() {
    co_await WaitSeconds(timeToRefresh);
    RefreshUI();
}

void InventoryCellUI::Present() const {
    using enum EquipmentStats::Durability;
    if (!GetNode().IsActiveInHierarchy())
        return;
    const auto *piece = dynamic_cast<const DragEquipment *>(Drag::In(GetNode()));
    // An empty cell, or a piece that is not equipment, gets the look of new equipment.
    const auto wear = piece ? piece->EquipStack().equipmentStats.durability : NEW;
    const auto [sprite, color] = wear == DAMAGED ? std::pair(damagedCellSprite, damagedCellColor)
                                 : wear == WORN  ? std::pair(wornCellSprite, wornCellColor)
                                                 : std::pair(newCellSprite, newCellColor);
    auto &image = GetNode().Require<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
}

} // namespace lochos
