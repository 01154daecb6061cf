/*
 * Draws equipment pieces and keeps their novelty marker in step with the player's progress.
 * SetStack copies the flag from the record, Present shows the copy, and a permitted tap clears
 * both.
 */
#include "screens/inventory/drag_kinds.h"

#include "data/progress/player_progress.h"
#include "data/text/localized_strings.h"
#include "engine/ui/image.h"
#include "screens/live_records.h"
#include "ui/dialogs/toast.h"

namespace lochos {
namespace {

/// The kind's entry among those that the market may offer, or null.
DSPlayerEquipment::EqId *EntryOf(const EquipmentStack &stack) {
    // The check comes before the lookup. The pointer leads into the record itself, so a write
    // through it changes the progress.
    DSPlayerEquipment &known = LiveProgress().GetEquipment();
    return known.IsThisEquipmantAllowed(stack.equipmentStats)
               ? &known.GetEquipmantAllowed(stack.equipmentStats)
               : nullptr;
}

} // namespace

// The base call comes first: it throws for a wrong kind, and it sets the `_stack` that EntryOf
// reads.
void DragEquipment::SetStack(std::shared_ptr<AStack> stack) {
    DragOf::SetStack(std::move(stack));
    if (const auto *entry = showNewEquipment ? EntryOf(*_stack) : nullptr)
        isNewItem = entry->isNew;
}

void DragEquipment::Present() {
    GetNode().Require<Image>().SetSprite(_stack->equipmentMainProperties.icon);
    ShowCount(_stack->equipmentStats.empty ? "" : std::to_string(_stack->Count()));
    if (showNewEquipment)
        attentionImage->SetActive(isNewItem);
}

void DragEquipment::OnCantDrag() {
    if (_stack->equipmentStats.type == EquipmentStats::TypeOfEquipment::WEAPON)
        Toast::Instance()->Show(LocalizedStrings::toast_cant_drop_weapon());
    else
        Drag::OnCantDrag();
}

// The base call decides whether the tap counts, so it must run first. Present runs last, to hide
// the marker.
void DragEquipment::OnPointerClick(const PointerEventData &event) {
    Drag::OnPointerClick(event);
    if (!CanCallClick())
        return;
    isNewItem = false;
    if (!showNewEquipment)
        return;
    if (auto *entry = EntryOf(*_stack))
        entry->isNew = false;
    Present();
}

} // namespace lochos
