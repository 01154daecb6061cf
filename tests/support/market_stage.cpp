/*
 * Drives the market and bag screens for tests: the stage starts with a player's squad, then opens
 * either the market scene or a bag panel, and items are moved by posted drags and clicks. Drags
 * and clicks both end by hiding the toast, so a message is not reported again by the next action.
 * Free helpers build worn stacks and find a shown piece.
 */
#include "support/market_stage.h"

#include "content/battle/battle_content.h"
#include "content/market/bag_panel.h"
#include "engine/storage/resources.h"
#include "engine/ui/label.h"
#include "level/flow/scene_index.h"
#include "screens/inventory/drag.h"
#include "ui/dialogs/toast.h"

namespace lochos::test {
namespace {

// An inactive toast counts as no message, so a text left in its label is not mistaken for a new
// one.
std::string TakeToast() {
    Toast &toast = *Toast::Instance();
    std::string text = toast.GetNode().IsActive() ? toast.text->Text() : "";
    toast.Hide();
    return text;
}

} // namespace

MarketStage::MarketStage(DisplayMode display) : GameStage(display) {
    PlaceSquad(BattleTemplates::PLAYER_SQUAD, nullptr, {});
    Frames(2);
}

void MarketStage::OpenMarket() {
    Scene::Get().Load(static_cast<int>(SceneIndex::MARKET));
    Seconds(2.2F); // The opening fade.
    ui.CloseMarketHelp();
}

void MarketStage::OpenBag() {
    Template("Hud", [](Node &hud) {
        hud.Add<UiRect>().Stretch();
        AddBagPanel(hud);
    }).Instantiate(&Screen());
    Frames();
    ui.Click("Bag");
}

std::string MarketStage::Move(const UiDriver::Target &from, const UiDriver::Target &to) {
    ui.Drag(from, to);
    return TakeToast();
}

std::string MarketStage::Press(const UiDriver::Target &target) {
    ui.Click(target);
    return TakeToast();
}

EquipmentStack Pieces(std::string_view name, int count, EquipmentStats::Durability wear) {
    EquipmentStack stack(Item::Load<Equipment>(name), count);
    stack.equipmentStats.durability = wear;
    return stack;
}

Node &PieceOf(const char *grid, std::string_view name) {
    // Compares the resource name of the item's prefab, not the node's name; with duplicates the
    // first piece found wins.
    for (const Drag *piece : UiDriver::Find(grid).GetAllInChildren<Drag>())
        if (Resources::NameOf(piece->Stack()->MainProperties()->pathToPrefab) == name)
            return piece->GetNode();
    throw std::runtime_error(std::string(grid) + " shows no " + std::string(name));
}

} // namespace lochos::test
