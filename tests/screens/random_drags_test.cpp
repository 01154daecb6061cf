// Thousands of seeded drags by real input, after each of which nothing may be lost or doubled.

#include "battle/squad/squad.h"
#include "battle/terrain/droping_items_manager.h"
#include "battle/terrain/dropped_item.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "engine/core/random.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "screens/inventory/drag.h"
#include "screens/live_records.h"
#include "screens/market/market_consumables_ui.h"
#include "screens/market/market_inventory_ui.h"
#include "screens/skills/skill_upgrade_button.h"
#include "support/market_stage.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/dialogs/toast.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace lochos::test {
namespace {

using Wear = EquipmentStats::Durability;
/// Every piece that exists by kind and wear, and in each currency the player's money and goods.
using Ledger = std::map<std::string, int>;

// Empty kinds stand for wearing nothing and are left out, so a random stack is always made of real
// pieces.
std::vector<Equipment *> AllKinds() {
    auto kinds = Resources::Get().LoadAllComponents<Equipment>(Equipment::FOLDER);
    std::erase_if(kinds, [](const Equipment *kind) { return kind->stats.empty; });
    return kinds;
}

std::string NameOf(const AStack &stack) {
    return Resources::NameOf(stack.MainProperties()->pathToPrefab);
}

// Stacks of the same kind and wear add up under one key, so splitting or joining stacks does not
// change a ledger. Empty kinds and zero counts add no key, because an extra entry of 0 would make
// two equal holdings compare as different.
void Enter(Ledger &ledger, const EquipmentStack &stack) {
    if (!stack.equipmentStats.empty && stack.Count() != 0)
        ledger[fmt::format("{} {}%", NameOf(stack),
                           static_cast<int>(stack.equipmentStats.durability))] += stack.Count();
}

// Worn equipment is counted as one piece per living soldier, whatever count its own stack has, and
// cells of the bag with the count they hold.
std::vector<EquipmentStack> CarriedEquipment() {
    const Inventory &inventory = PlayerInventory();
    std::vector<EquipmentStack> carried;
    for (const auto &worn :
         {inventory.Helmet(), inventory.Body(), inventory.Shield(), inventory.Weapon()})
        if (!worn->equipmentStats.empty)
            carried.emplace_back(*worn, PlayerUnitCount());
    for (const auto &cell : inventory.StoredInventory())
        if (cell)
            carried.push_back(*cell);
    return carried;
}

// Money and the value of carried goods are summed per currency, so a fair trade leaves the total
// alone: selling 10 pieces that cost 7 each adds 70 to the balance and takes 70 off the carried
// value. The market's stock is entered by piece count alone, since its value is not the player's.
Ledger MarketLedger() {
    Ledger ledger;
    // Returns a reference into the map, so callers can assign to it and add to it.
    const auto wealth = [&ledger](Currency currency) -> int & {
        return ledger[currency == Currency::GOLD ? "gold" : "silver"];
    };
    for (const Currency currency : {Currency::GOLD, Currency::SILVER})
        wealth(currency) = static_cast<int>(LiveProgress().Score().Balance(currency).Value());
    for (const EquipmentStack &stack : CarriedEquipment()) {
        Enter(ledger, stack);
        wealth(stack.equipmentMainProperties.currency) +=
            stack.equipmentStats.Cost() * stack.Count();
    }
    for (const auto &stack : MarketInventoryUI::Instance()->GetStock())
        Enter(ledger, *stack);

    for (const auto &slot :
         {PlayerInventory().FirstConsumable(), PlayerInventory().SecondConsumable()}) {
        if (!slot->GetConsumable())
            continue;
        ledger[NameOf(*slot)] += slot->Count();
        // Only a full slot has a value, because a partly used stack is bought back for nothing.
        // Its pieces are still counted above.
        if (slot->Count() == slot->MaxCount())
            wealth(slot->MainProperties()->currency) +=
                slot->ConsumableStats()->As<ISkillCostable>()->Cost();
    }
    for (const ConsumableStack &stack : MarketConsumablesUI::Instance()->GetStock())
        ledger[NameOf(stack)] += stack.Count();
    return ledger;
}

// Holds no money, just the pieces carried and those on the ground. When a soldier dies, his pieces
// go from the first group to the second, and the sum has to stay the same.
Ledger FieldLedger() {
    Ledger ledger;
    for (const EquipmentStack &stack : CarriedEquipment())
        Enter(ledger, stack);
    for (const auto *item :
         DropingItemsManager::DroppedItemsContainer().GetAllInChildren<DroppedItem>())
        Enter(ledger, *item->Stack());
    return ledger;
}

/// What each of the squad's places holds, to tell that a drag has moved something.
std::string Belongings() {
    const Inventory &inventory = PlayerInventory();
    std::string text;
    const auto note = [&text](const AStack *stack) {
        text += stack && stack->MainProperties() ? NameOf(*stack) + ',' : ",";
    };
    for (const EquipmentStack &stack : CarriedEquipment())
        text += fmt::format("{}x{},", NameOf(stack), stack.Count());
    // Empty cells still add a comma, which keeps the position visible: a move from the first cell
    // to the second turns "a,," into ",a,". The list above skips empty cells and would not show
    // it.
    for (const auto &cell : inventory.StoredInventory())
        note(cell.get());
    note(inventory.FirstConsumable().get());
    note(inventory.SecondConsumable().get());
    note(inventory.FirstSkill().get());
    note(inventory.SecondSkill().get());
    return text;
}

class RandomDrags : public testing::TestWithParam<int>, public MarketStage {
protected:
    struct Place {
        std::string area;
        Ref<Node> cell;
        Vec2 point;
    };

    // The points are measured once and used for a whole test, so the list is to be made after the
    // screen is open, and holds as long as the cells stay in place.
    static std::vector<Place> CellsOf(std::initializer_list<const char *> areas) {
        // Brings the layout up to date before positions are read from it.
        Canvas::UpdateAll();
        std::vector<Place> places;
        for (const char *area : areas)
            for (const UiRect *rect : UiDriver::Find(area).GetAllInChildren<UiRect>())
                if (Node &cell = rect->GetNode(); cell.Name() == "Cell")
                    places.push_back({area, &cell, LocalToScreen(cell)});
        return places;
    }

    /// Every area is as likely as another, however many cells it has.
    const Place &PickPlace(const std::vector<Place> &places, bool withPiece) {
        // Grouping first and drawing the area before the cell gives each area the same chance.
        // With `withPiece`, areas without any piece drop out; at least one place must remain, as
        // there is nothing to draw from an empty map. The result points into `places`, which has
        // to outlive it.
        std::map<std::string, std::vector<const Place *>> areas;
        for (const Place &place : places)
            if (!withPiece || Drag::In(*place.cell))
                areas[place.area].push_back(&place);
        const int area = random.Range(0, static_cast<int>(areas.size()));
        return *random.Pick(std::next(areas.begin(), area)->second);
    }

    /// Drags between two of the places. `meanwhile` runs while the piece is in the air, and so,
    /// now and then, does the drag of a second finger.
    void DragAtRandom(const std::vector<Place> &places, const std::function<void()> &meanwhile) {
        const Place &from = PickPlace(places, true);
        const Place &to = PickPlace(places, false);
        const std::string before = Belongings();
        finger.Press(from.point);
        finger.MoveTo(to.point + Vec2{12, 0});
        // Counted before `meanwhile`, which may kill a soldier.
        const int soldiers = PlayerUnitCount();
        meanwhile();
        const bool twoFingers = random.Range(0, 12) == 0;
        // About one drag in twelve gets a second finger, and in half of these it grabs at the very
        // place where the first finger took its piece.
        if (twoFingers)
            secondFinger.DragBetween(random.Range(0, 2) == 0 ? from.point
                                                             : PickPlace(places, false).point,
                                     PickPlace(places, false).point);
        finger.Release();
        // Messages raised by this drag are put away so that they do not carry over into the next
        // one.
        Toast::Instance()->Hide();
        TipsPanel::Instance()->Hide();

        // A second finger or a death can change the belongings by itself, so only a drag without
        // either proves that its route works.
        if (!twoFingers && soldiers == PlayerUnitCount() && Belongings() != before)
            routes.insert(from.area + '>' + to.area);
        // Once the fingers are up, no piece may be left hanging directly under the canvas.
        ASSERT_THAT(Canvas::Of(*from.cell)->GetNode().Children(),
                    testing::Each(testing::Truly([](const Node *n) { return !n->Get<Drag>(); })));
    }

    // The upper bound of Range is exclusive, so the count runs from 1 to `most`. With 40 or 60 it
    // can exceed the number of soldiers, which brings stacks larger than a squad can wear into
    // play.
    EquipmentStack RandomPieces(int most) {
        static constexpr std::array WEAR{Wear::NEW, Wear::WORN, Wear::DAMAGED};
        EquipmentStack stack(*random.Pick(kinds), random.Range(1, most + 1));
        stack.equipmentStats.durability = random.Pick(WEAR);
        return stack;
    }

    // Everything random in a test is drawn from this one generator, so the seed and the drag
    // number in a failure message are enough to find the same drag again.
    Random random{static_cast<std::uint64_t>(GetParam())};
    std::vector<Equipment *> kinds = AllKinds();
    // Two separate devices, so that both can be held down at the same time.
    UiDriver finger{*this, UiDriver::Device::Finger};
    UiDriver secondFinger{*this, UiDriver::Device::SecondFinger};
    /// Between which areas something has really moved.
    std::set<std::string> routes;
};

TEST_P(RandomDrags, TheMarketKeepsEveryPieceAndCoin) {
    for (const Equipment *kind : kinds)
        LiveProgress().GetEquipment().AllowThisEquipment(kind->stats);
    // Leaves 26 of the 30 soldiers, so one piece per soldier is no longer the same as 30.
    for (int i = 0; i < 4; ++i)
        Squad::playerSquadInstance->Units().back()->Death(/*instantDeath=*/true);
    for (int cell = 0; cell < PlayerInventory().Length(); ++cell) {
        const EquipmentStack loot = RandomPieces(40);
        PlayerInventory().SetCell(cell, &loot);
    }
    const ConsumableStack remnant(&Item::Load<Consumable>("pilums"), nullptr, 11);
    PlayerInventory().SetFirstConsumable(&remnant);
    LiveProgress().Score().silver.SetValue(3000);
    LiveProgress().Score().gold.SetValue(70);
    OpenMarket();

    const auto places = CellsOf({"Worn", "Backpack", "Supplies", "Goods", "Stall"});
    static constexpr std::array PAGES{"HelmetPage", "BodyPage", "ShieldPage", "WeaponPage"};
    std::vector<Vec2> pages;
    pages.reserve(PAGES.size());
    for (const char *page : PAGES)
        pages.push_back(UiDriver::PointOf(page));

    // Taken after the setup, so the pieces of the four dead soldiers and the money given above are
    // not seen as gains or losses.
    const Ledger start = MarketLedger();
    for (int drag = 0; drag < 1200; ++drag) {
        // In about one drag of five the page of goods is changed while the piece is in the air, so
        // the goods it came from or is meant for may no longer be on show.
        DragAtRandom(places, [&] {
            if (random.Range(0, 5) == 0)
                secondFinger.ClickAt(random.Pick(pages));
        });
        ASSERT_EQ(MarketLedger(), start) << "after drag " << drag;
        ASSERT_GE(LiveProgress().Score().silver.Value(), 0);
    }
    // The match is exact: each of these routes must have worked at least once, and none outside
    // the list, such as Goods>Supplies, may have moved anything.
    EXPECT_THAT(routes, testing::UnorderedElementsAre(
                            "Goods>Worn", "Goods>Backpack", "Worn>Goods", "Worn>Backpack",
                            "Backpack>Goods", "Backpack>Worn", "Backpack>Backpack",
                            "Stall>Supplies", "Supplies>Stall", "Supplies>Supplies"));
}

TEST_P(RandomDrags, ASkillIsNeverInBothSlotsAndAlwaysSavedAsItStands) {
    LiveProgress().Score().expirience.SetValue(100000);
    OpenMarket();
    ui.Click("StudiesTab");
    // Each skill is selected and upgraded once, paid for with the experience set above, so that
    // there are learned skills to drag.
    for (const Node *offer : UiDriver::Find("AllSkills").Children()) {
        ui.Click(offer->Name());
        UiDriver::Find("Trees").GetInChildren<SkillUpgradeButton>()->Upgrade();
    }

    const auto places = CellsOf({"SkillSlots", "AllSkills"});
    const Inventory &inventory = PlayerInventory();
    for (int drag = 0; drag < 150; ++drag) {
        DragAtRandom(places, [] {});
        const Skill *first = inventory.FirstSkill()->GetSkill();
        // Two empty slots are equal as well, both being null, so the comparison counts only when
        // the first slot holds a skill.
        ASSERT_TRUE(!first || first != inventory.SecondSkill()->GetSkill());
        ASSERT_EQ(LiveProgress().Skills().firstSkill->GetSkill(), first);
        ASSERT_EQ(LiveProgress().Skills().secondSkill->GetSkill(),
                  inventory.SecondSkill()->GetSkill());
        // The list keeps all five skills to drag, also those that sit in a slot.
        ASSERT_EQ(UiDriver::Find("AllSkills").GetAllInChildren<Drag>().size(), 5);
    }
    // Two areas allow four routes, of which exactly three must have moved something.
    EXPECT_THAT(routes, testing::SizeIs(3));
}

TEST_P(RandomDrags, ALevelKeepsEveryPieceWhileSoldiersDie) {
    Squad &squad = *Squad::playerSquadInstance;
    for (int heap = 0; heap < 14; ++heap)
        DropingItemsManager::Instance()->DropEquipment(RandomPieces(60), squad.GetNode(), 18);
    OpenBag();
    const auto places = CellsOf({"Worn", "Backpack", "Loot"});

    // Runs before each drag and again in the middle of it, with a chance of 1 in 40 each time.
    // Over 700 drags that is 1400 chances and about 35 expected deaths, but the last soldier is
    // spared, so the squad never becomes empty.
    const auto sometimesKill = [&] {
        if (squad.UnitCount() == 1 || random.Range(0, 40) != 0)
            return;
        const auto units = squad.Units();
        random.Pick(units)->Death(/*instantDeath=*/random.Range(0, 2) == 0);
        // The drop may come before the redraw or after it.
        Frames(random.Range(0, 20));
    };
    const Ledger start = FieldLedger();
    for (int drag = 0; drag < 700; ++drag) {
        sometimesKill();
        DragAtRandom(places, sometimesKill);
        // Compared with the start and not with the previous drag, so a loss cannot be hidden by a
        // later gain.
        ASSERT_EQ(FieldLedger(), start) << "after drag " << drag;
    }
    // Makes sure that the deaths did happen: more than half of the 30 soldiers must have fallen
    // during the drags.
    EXPECT_LT(squad.UnitCount(), 15);
    EXPECT_THAT(routes, testing::UnorderedElementsAre("Loot>Worn", "Loot>Backpack", "Worn>Loot",
                                                      "Worn>Backpack", "Backpack>Loot",
                                                      "Backpack>Worn", "Backpack>Backpack"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomDrags, testing::Values(1, 2));

} // namespace
} // namespace lochos::test
