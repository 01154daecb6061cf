/*
 * Fills a panel with one icon for each kind of equipment loaded from a resource folder. Reset does
 * the whole job: it clears the old icons, loads and sorts the pieces, filters them and hands each
 * to AddEq, which looks up whether the icon is to be solid or faded. The same loader feeds
 * OpenAllEquipmant, which records every piece as allowed.
 */
#include "screens/market/allowed_equipmant_panel.h"

#include "data/progress/player_progress.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/tips_panel.h"

namespace lochos {

namespace {

constexpr float UNKNOWN_OPACITY = 0.2F;

DSPlayerEquipment &Known() { return GameManager::Instance()->Progress().GetEquipment(); }

/// The pieces in a folder, without those that stand for an empty slot.
std::vector<Equipment *> PiecesIn(std::string_view folder) {
    std::vector<Equipment *> pieces = Resources::Get().LoadAllComponents<Equipment>(folder);
    std::erase_if(pieces, [](const Equipment *piece) { return piece->stats.empty; });
    return pieces;
}

} // namespace

void AllowedEquipmantPanel::OnAwake() {
    // A panel without the tag works as well but is not reachable through MainInstance.
    if (GetNode().Tag() == MAIN_TAG)
        _mainInstance = this;
    Reset(tempValues);
}

void AllowedEquipmantPanel::Reset(bool asTempValues) {
    // Must be set before the loop, since both the filter and AddEq read it.
    tempValues = asTempValues;
    ClearAll();
    std::vector<Equipment *> pieces = PiecesIn(pathToEquipmant);
    std::ranges::stable_sort(pieces, {}, [](const Equipment *piece) {
        // Pairs compare by type first and by id within a type, so (1, 9) comes before (2, 3).
        return std::pair(piece->stats.type, piece->stats.id);
    });
    for (const Equipment *piece : pieces)
        if (!tempValues || Known().IsThisEquipmantInTempValues(piece->stats))
            AddEq({*piece, 1});
}

void AllowedEquipmantPanel::AddEq(const EquipmentStack &stack) {
    Node &icon = itemOriginal.Instantiate(&GetNode());
    icon.SetName(Resources::NameOf(stack.equipmentMainProperties.pathToPrefab));
    // Pending kinds are always drawn solid; the record is asked only in the full list.
    icon.Require<TempAllowedEquipmentItemUI>().Present(
        stack, tempValues || Known().IsThisEquipmantAllowed(stack.equipmentStats));
}

void AllowedEquipmantPanel::ClearAll() {
    // Loops over a copy of the list, because destroying a child changes the original.
    for (Node *icon : std::vector(GetNode().Children()))
        icon->DestroyImmediate();
}

void TempAllowedEquipmentItemUI::Present(const EquipmentStack &shown, bool enabled) {
    stack = shown;
    auto &img = GetNode().Require<Image>();
    img.SetSprite(stack.equipmentMainProperties.icon);
    img.SetColor(Colors::WHITE.WithAlpha(enabled ? 1 : UNKNOWN_OPACITY));
}

void TempAllowedEquipmentItemUI::OnPointerClick(const PointerEventData & /*event*/) {
    TipsPanel::Instance()->Show(stack.GetDescription(), GetNode().Position());
}

void OpenAllEquipmant::OnStart() {
    // A panel that was filled before this runs keeps its faded icons until its next Reset.
    for (const Equipment *piece : PiecesIn(""))
        Known().AllowThisEquipment(piece->stats);
}

} // namespace lochos
