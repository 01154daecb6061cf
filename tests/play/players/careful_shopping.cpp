/*
 * Carries out the careful player's market visit through the screen: sell, heal, buy gear and
 * pilums, study, then drill. Choices are made anew after each purchase, because every one changes
 * the purse and may change what is still worth having. The helpers work on whatever tab is open,
 * so the order of tab clicks matters as much as the order of spending. What was on offer is noted
 * before the money that could pay for it is spent.
 */
#include "battle/squad/squad.h"
#include "content/market/inventory_widgets.h"
#include "data/progress/player_progress.h"
#include "engine/storage/resources.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "play/players/appraisal.h"
#include "play/players/careful_player.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/live_records.h"
#include "screens/market/prices.h"
#include "screens/skills/skill_upgrade_button.h"
#include "screens/training/stats_upgrade.h"

#include <optional>

namespace lochos::test {
namespace {

bool CanPay(Price price) { return static_cast<float>(price.amount) <= Purse(price.currency); }

std::string NameOf(const AStack &stack) {
    return Resources::NameOf(stack.MainProperties()->pathToPrefab);
}

void SellLoot(UiDriver &ui) {
    // StacksIn returns its own list, so pieces can leave the cell while the loop runs. Worn gear
    // is not touched.
    for (int cell = 0; cell < Inventory::BACKPACK_CELLS; ++cell)
        for (const ShownStack &held : StacksIn(BagCell(cell)))
            ui.Drag(*held.piece, "Armoury");
}

void Heal(UiDriver &ui) {
    ui.Click("HospitalTab");
    if (UiDriver::CanReach("Healing/Slider")) {
        ui.Slide("Healing/Slider", 1);
        ui.Click("Healing/Confirm");
    }
    // Clicked whether or not anything was healed, since the buying that follows needs the market's
    // goods on screen.
    ui.Click("MarketTab");
}

/// What it costs to dress the whole squad in it, with the old pieces given in part payment.
Price PriceOfRefit(const EquipmentStack &goods) {
    const int men = PlayerUnitCount();
    const EquipmentStack old(*PlayerInventory().Worn(goods.equipmentStats.type), men);
    Price price = PriceOf(EquipmentStack(goods, men));
    // Old gear counts only in the same currency: 500 silver less 200 for the old set makes 300,
    // while goods priced in gold cost their full price. The amount may fall below zero, which
    // CanPay accepts.
    if (!old.equipmentStats.empty && PriceOf(old).currency == price.currency)
        price.amount -= PriceOf(old).amount;
    return price;
}

/// Looks through every page for the greatest gain that can be paid for.
std::optional<EquipmentStack> BestGear(UiDriver &ui) {
    std::optional<EquipmentStack> best;
    // The bar starts at the least worthwhile gain and rises with each find. A stack must also hold
    // a piece for every man, so the squad is never dressed in part.
    float bestGain = WORTHWHILE_GAIN;
    for (const EquipmentSlot &slot : EQUIPMENT_SLOTS) {
        ui.Click(std::string(slot.name) + "Page");
        for (const auto &[piece, goods] : StacksIn("Goods")) {
            const float gain = GainOf(goods.equipmentStats);
            if (gain >= bestGain && goods.Count() >= PlayerUnitCount() &&
                CanPay(PriceOfRefit(goods))) {
                bestGain = gain;
                best.emplace(goods);
            }
        }
    }
    return best;
}

void BuyGear(UiDriver &ui, MarketRecord &visit) {
    // BestGear hands back a copy of the stack, so the wanted stats stay valid while the drag
    // changes the widgets they came from.
    while (const auto gear = BestGear(ui)) {
        const EquipmentStats &wanted = gear->equipmentStats;
        // The search leaves the last slot's page open, so the right one has to be opened again.
        ui.Click(SlotFor(wanted) + "Page");
        for (const auto &[piece, goods] : StacksIn("Goods"))
            if (goods.equipmentStats.Equals(wanted))
                ui.Drag(*piece, "Worn/" + SlotFor(wanted));
        // Without this check a drag that had no effect would leave the same piece the best choice,
        // and the loop would not end.
        if (!PlayerInventory().Worn(wanted.type)->equipmentStats.Equals(wanted))
            throw std::runtime_error("The market would not sell " + NameOf(*gear));
        visit.bought.push_back(NameOf(*gear));
    }
}

/// The dearest full stack that can be paid for; those sold for gold are the best of all.
const DragConsumable *BestPilums() {
    const DragConsumable *best = nullptr;
    // Pairs compare the gold flag first, so a stack at 5 gold outranks one at 900 silver.
    const auto rank = [](const DragConsumable *piece) {
        const Price price = PriceOf(piece->GetConsumableStack());
        return std::pair(price.currency == Currency::GOLD, price.amount);
    };
    for (const auto *piece : UiDriver::Find("Stall").GetAllInChildren<DragConsumable>()) {
        const ConsumableStack &stack = piece->GetConsumableStack();
        if (stack.Count() == StackLimit(stack) && CanPay(PriceOf(stack)) &&
            (!best || rank(piece) > rank(best)))
            best = piece;
    }
    return best;
}

void BuyPilums(UiDriver &ui, MarketRecord &visit) {
    for (const auto &[cell, slot] : {std::pair("Supply0", PlayerInventory().FirstConsumable()),
                                     std::pair("Supply1", PlayerInventory().SecondConsumable())}) {
        // A slot that still holds half as many as there are men is left alone: with 20 men, 10 are
        // enough.
        if (!BestPilums() || (slot->GetConsumable() && slot->Count() >= PlayerUnitCount() / 2))
            continue;
        // The remainder goes back to the stall first. The choice is then made afresh, as the sale
        // may have changed the purse.
        if (slot->GetConsumable())
            ui.Drag(std::string(cell) + "/Piece", "Stall");
        ui.Drag(*BestPilums(), cell);
        if (slot->GetConsumable())
            visit.bought.push_back(NameOf(*slot));
    }
}

/// Buys the next level of an upgrade if it costs no more than a share of the experience in hand.
bool Study(UiDriver &ui, const std::string &skill, const std::string &upgrade, float share) {
    ui.Click("Offer_" + skill);
    const auto &card = UiDriver::Find(skill + '_' + upgrade).Require<SkillUpgradeButton>();
    const auto cost = static_cast<float>(card.CalcLevelCost(card.UpgradeStats().level + 1));
    // With 1000 experience and a share of 0.12, an upgrade at 100 is bought and one at 130 is not.
    // Each purchase shrinks the purse and with it the limit, which brings the caller's loop to an
    // end.
    if (!card.GetNode().Require<Button>().Interactable() ||
        cost > share * Purse(Currency::EXPIRIENCE))
        return false;
    ui.Click(card);
    ui.Click("TipAction2");
    return true;
}

void StudySkills(UiDriver &ui, MarketRecord &visit) {
    constexpr float SHARE_FOR_AN_UPGRADE = 0.12F;
    ui.Click("StudiesTab");
    for (const auto &[cell, skill, upgrade] : {std::tuple<const char *, std::string, const char *>(
                                                   "Skill0", "phalanx_push", "basedamage"),
                                               {"Skill1", "arrowWalley", "basedamage_largebow"}}) {
        // Unlocking may take all the experience in hand, unlike the upgrades. The skill is put in
        // its cell only on the visit that unlocks it.
        if (Study(ui, skill, "startunlock", 1)) {
            ui.Drag("Offer_" + skill + "/Piece", cell);
            visit.bought.push_back(skill);
        }
        while (Study(ui, skill, upgrade, SHARE_FOR_AN_UPGRADE))
            visit.bought.push_back(skill + '_' + upgrade);
    }
}

/// The cheapest whole level of a fighting stat that can be paid for, or null.
const StatsUpgrade *CheapestDrill() {
    const StatsUpgrade *cheapest = nullptr;
    // Starting from the purse makes one comparison serve for both affordable and cheapest.
    float lowest = Purse(Currency::EXPIRIENCE);
    for (const char *row : {"Train_health", "Train_attack", "Train_defence"}) {
        const auto &drill = UiDriver::Find(row).Require<StatsUpgrade>();
        std::string digits = drill.cost->Text();
        // std::stof stops at a space, so "1 200" would otherwise be read as 1.
        std::erase(digits, ' ');
        if (drill.cost->GetNode().IsActiveInHierarchy() && std::stof(digits) <= lowest) {
            lowest = std::stof(digits);
            cheapest = &drill;
        }
    }
    return cheapest;
}

} // namespace

void CarefulPlayer::VisitMarket(MarketRecord &visit) {
    UiDriver &ui = game.ui;
    SellLoot(ui);
    // Must stand between selling and healing: the silver noted here is the base for the cost of
    // healing, so 500 noted and 420 left gives 80.
    ScriptedPlayer::VisitMarket(visit);
    Heal(ui);
    visit.healing = visit.silver - Purse(Currency::SILVER);

    visit.gearOnOffer = BestGear(ui).has_value();
    visit.pilumsOnOffer = BestPilums() != nullptr;
    BuyGear(ui, visit);
    BuyPilums(ui, visit);

    ui.Click("TrainingTab");
    // Noted before StudySkills, which spends the same experience.
    visit.trainingOnOffer = CheapestDrill() != nullptr;
    StudySkills(ui, visit);
    // StudySkills leaves its own tab open, and the drill rows are on this one.
    ui.Click("TrainingTab");
    while (const StatsUpgrade *drill = CheapestDrill()) {
        ui.Click(*drill);
        visit.bought.emplace_back(StatsUpgrade::KeyOf(drill->statName));
    }
}

} // namespace lochos::test
