/*
 * Settles a drop on a target. OnDrop finds the target that the piece came from, Receive narrows
 * the piece to equipment and to the count that the source still offers, and Take decides what
 * moves. A refused piece is left alive for the end of its own drag to seat.
 */
#include "screens/inventory/drop_to_me.h"

#include "battle/squad/squad.h"
#include "engine/scene/scene.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/inventory/inventory_ui.h"
#include "ui/sound/sound_manager.h"

namespace lochos {

int ADropToMe::CountOnOffer(const EquipmentStack &dragged) const { return dragged.Count(); }

// Removal comes first to free the place. In the other order a backpack cell would still hold
// `taken` when `replaced` arrived.
void ADropToMe::Swap(const EquipmentStack &taken, const EquipmentStack &replaced) {
    RemoveFromThisInventory(taken);
    AddToThisInventory(replaced);
}

void ADropToMe::RefreshUI() {
    for (AInventoryUI *view : Scene::Get().FindComponents<AInventoryUI>())
        view->RefreshUI();
}

void ADropToMe::PlayUiEffectForEquipmant() {
    SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::equipmant);
}

void ADropToMe::OnDrop(const PointerEventData &event) {
    const auto *piece = event.dragged->Get<Drag>();
    if (!canDrop || !piece || !piece->IsCarriedBy(event))
        return;
    // The last soldier may have fallen in mid-drag.
    const Squad *squad = Squad::playerSquadInstance;
    // Its cell may have gone with a view that closed under it.
    Node *cell = piece->OldParent();
    auto *source = cell ? cell->GetInParents<ADropToMe>() : nullptr;
    if (!squad || squad->UnitCount() == 0 || !source)
        return;
    if (Receive(*piece, *source) == Outcome::Refused)
        return;
    piece->GetNode().DestroyImmediate();
    RefreshUI();
}

// The `&&` fixes the order: the target is not touched until the source agrees, and the source
// keeps its stack if the target declines.
ADropToMe::Outcome ADropToMe::Transfer(ADropToMe &source, const AStack &stack) {
    if (source.CanGetFromThisIventory(stack, nullptr) && AddToThisInventory(stack))
        source.RemoveFromThisInventory(stack);
    return Outcome::Ended;
}

ADropToMe::Outcome AEquipmentTarget::Receive(const Drag &piece, ADropToMe &source) {
    const auto *equipment = dynamic_cast<const DragEquipment *>(&piece);
    if (!equipment)
        return Outcome::Refused;
    const EquipmentStack &dragged = equipment->EquipStack();
    const int count = source.CountOnOffer(dragged);
    // With nothing left on offer the drop still counts as Ended, so that the redraw replaces the
    // outdated picture.
    return count > 0 ? Take({dragged, count}, source) : Outcome::Ended;
}

} // namespace lochos
