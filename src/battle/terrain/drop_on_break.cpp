/*
 * Turns the break of a Durabilityable into one reward, money or equipment, drawn from tables that
 * may be null. ResetAllDropOnBreakComponents fills in those tables as it wakes, with a copy from
 * the DropOnBreakResourcesManager, so the manager must have woken first or Execute throws. A
 * missing table means no reward, not an error.
 */
#include "battle/terrain/drop_on_break.h"

#include "battle/ai/level_tables.h"
#include "battle/items/equipment_stack.h"
#include "battle/items/money.h"
#include "battle/terrain/droping_items_manager.h"
#include "battle/terrain/durabilityable.h"
#include "engine/core/random.h"

#include <stdexcept>

namespace lochos {

namespace {

/// The tables count money in silver.
constexpr int SILVER_IN_GOLD = 50;
/// How far from the wreck equipment may land, along each axis.
constexpr float SCATTER = 2;

} // namespace

void DropIemsOnBreakDurabilityable::OnAwake() {
    GetNode().Require<Durabilityable>().OnBreak.Add(this,
                                                    &DropIemsOnBreakDurabilityable::GiveReward);
}

void DropIemsOnBreakDurabilityable::GiveReward() {
    if (Random::Shared().Range(0, 2) == 1)
        GiveMoney();
    else
        DropEquipment();
    Destroy();
}

void DropIemsOnBreakDurabilityable::GiveMoney() const {
    const Money *money = moneyResourse ? moneyResourse->MoneyByLevel() : nullptr;
    if (!money || !moneyCount)
        return;
    int amount = moneyCount->CountByLevel();
    // Silver becomes whole gold, but never 0: 120 silver pays 2 gold, and 30 pays 1.
    if (money->currency == Currency::GOLD)
        amount = std::abs(amount) >= SILVER_IN_GOLD ? amount / SILVER_IN_GOLD : 1;
    money->Use(amount, true);
}

void DropIemsOnBreakDurabilityable::DropEquipment() const {
    if (!equipmentResourse || !equipmentCount)
        return;
    const int count = equipmentCount->RandomCount();
    // Drawn once, so that all `count` drops are copies of one stack, each with a scatter of its
    // own.
    const auto stack = equipmentResourse->EquipmentByLevel();
    for (int i = 0; stack && i < count; ++i)
        DropingItemsManager::Instance()->DropEquipment(*stack, GetNode(), SCATTER);
}

void ResetAllDropOnBreakComponents::Execute() {
    const DropOnBreakResources *tables = DropOnBreakResourcesManager::Instance();
    if (!tables)
        throw std::logic_error("Менеджер для ресурсов сначала инициализировать надо");
    // The pointers are to the base, so the assignment copies the table pointers and leaves the
    // Component part of each alone.
    for (DropOnBreakResources *breakable :
         GetNode().GetAllInChildren<DropIemsOnBreakDurabilityable>(Node::Search::All))
        *breakable = *tables;
}

void ResetAllDropOnBreakComponents::OnAwake() {
    Execute();
    DestroyImmediate();
}

} // namespace lochos
