/*
 * Lays pieces around the player's squad, moves or kills soldiers, and checks through real clicks
 * and drags what the open bag shows and where the pieces end up. The fixture changes the world
 * directly, through the squad and DropingItemsManager, while Loot reads just what the ground's
 * cells display. The display follows such changes with a delay, so the tests let time pass or
 * reopen the bag before they read it. The expected counts rest on a squad of 30 and a reach of 20
 * around its centre.
 */
#include "battle/squad/squad.h"
#include "battle/terrain/droping_items_manager.h"
#include "battle/terrain/dropped_item.h"
#include "battle/unit/unit.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "screens/live_records.h"
#include "support/market_stage.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using testing::ElementsAre;

class Looting : public testing::Test, public MarketStage {
protected:
    static Squad &Player() { return *Squad::playerSquadInstance; }
    // `away` is measured along x from the squad's centre at the moment of the call, so a later
    // Shift changes the real distance.
    static void Lay(const EquipmentStack &stack, float away = 0) {
        Node &place = Node::Create("Place");
        place.SetPosition(Player().CenterSquad() + Vec2{away, 0});
        DropingItemsManager::Instance()->DropEquipment(stack, place);
    }
    static void Shift(float by) {
        Node &anchor = Player().PositionsTransform();
        anchor.SetPosition(anchor.Position() + Vec2{by, 0});
        Player().ResetUnitPositions();
    }
    static void Kill(int soldiers) {
        // The list is asked for again on each turn, because each death leaves a different unit at
        // the back.
        for (int i = 0; i < soldiers; ++i)
            Player().Units().back()->Death(/*instantDeath=*/true);
    }
    /// The counts that the ground's cells show.
    static std::vector<std::string> Loot() {
        std::vector<std::string> counts;
        for (Node *frame : UiDriver::Find("Loot").Children())
            if (Node *piece = frame->FindDescendant("Piece"))
                counts.push_back(UiDriver::TextOf(*piece));
        return counts;
    }
};

TEST_F(Looting, TheGroundShowsWhatIsInReachByKindAndWear) {
    Lay(Pieces("weapon_knife", 3));
    Lay(Pieces("weapon_knife", 2), 19);
    Lay(Pieces("weapon_knife", 9), 22);
    Lay(Pieces("weapon_knife", 4, EquipmentStats::Durability::WORN));
    Lay(Pieces("helmet_imperial", 1));
    const EquipmentStack nearlyFull = Pieces("weapon_knife", 26);
    PlayerInventory().SetCell(0, &nearlyFull);
    OpenBag();
    // New knives within reach are summed, 3 + 2 = 5, the 4 worn ones keep a cell of their own, and
    // the 9 at distance 22 are left out.
    EXPECT_THAT(Loot(), ElementsAre("1", "4", "5"));

    Move("Loot/Cell2", "Bag0");
    // A cell holds one piece per soldier, so 26 knives take 4 of the 5 and 1 stays on the ground.
    EXPECT_EQ(UiDriver::TextOf("Bag0"), "30");
    EXPECT_THAT(Loot(), ElementsAre("1", "4", "1"));

    ui.Click("Bag");
    Lay(Pieces("body_linotorax", 7));
    ui.Click("Bag");
    EXPECT_THAT(Loot(), ElementsAre("1", "7", "4", "1"));

    // Now the heap laid at 22 is 41 - 22 = 19 away, while those at 0 and 19 are 41 and 22 away.
    Shift(41);
    Seconds(1);
    EXPECT_THAT(Loot(), ElementsAre("9"));
}

TEST_F(Looting, DeathsShowOnceAfterAMomentAndSparePiecesStayInTheBag) {
    OpenBag();
    Kill(3);
    Seconds(0.1F);
    EXPECT_EQ(UiDriver::TextOf("Weapon"), "30");
    Seconds(0.2F);
    EXPECT_EQ(UiDriver::TextOf("Weapon"), "27");
    EXPECT_THAT(Loot(), ElementsAre("3", "3"));

    const EquipmentStack spares = Pieces("helmet_imperial", 30);
    PlayerInventory().SetCell(0, &spares);
    ui.Click("Bag");
    ui.Click("Bag");
    // A drag to the ground takes one piece per living soldier, so 27 of the 30 helmets leave and 3
    // remain.
    Move("Bag0", "Loot");
    EXPECT_EQ(UiDriver::TextOf("Bag0"), "3");
    EXPECT_THAT(Loot(), ElementsAre("27", "3", "3"));
}

TEST_F(Looting, WhatIsLeftBehindInMidDragIsNotPickedUp) {
    Lay(Pieces("helmet_imperial", 20), 19);
    Lay(Pieces("helmet_imperial", 5), -10);
    OpenBag();
    ui.Press(UiDriver::PointOf("Loot/Cell0"));
    ui.MoveTo(UiDriver::PointOf("Bag0"));
    // The dragged cell stood for both heaps. This step puts the 20 helmets 29 away and the 5 at
    // the centre, so just the 5 may arrive.
    Shift(-10);
    Seconds(1);
    ui.Release();
    EXPECT_EQ(UiDriver::TextOf("Bag0"), "5");
    const auto left = Scene::Get().FindComponents<DroppedItem>();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left.front()->Stack()->Count(), 20);
}

TEST_F(Looting, TheLastSoldierMayFallInMidDrag) {
    OpenBag();
    ui.Press(UiDriver::PointOf("Shield"));
    ui.MoveTo(UiDriver::PointOf("Loot"));
    Kill(30);
    Seconds(1);
    ui.Release();
    // Each of the 30 soldiers drops a shield and a weapon, and the shield in the air adds nothing
    // to these 60.
    EXPECT_EQ(Scene::Get().FindComponents<DroppedItem>().size(), 60);
}

TEST_F(Looting, HoldingTheBagButtonDrawsTheReach) {
    OpenBag();
    const auto &circle = UiDriver::Find("BagPanel").Require<LineRenderer>();
    ui.Press(UiDriver::PointOf("Bag"));
    Seconds(0.5F);
    // Half a second of holding is too short, and the circle is there once the hold has lasted 1.1
    // seconds.
    EXPECT_EQ(circle.PositionCount(), 0);
    Seconds(0.6F);
    ASSERT_GT(circle.PositionCount(), 3);
    EXPECT_EQ(circle.Positions().front(), circle.Positions().back());
    for (const Vec2 point : circle.Positions())
        EXPECT_NEAR(Distance(point, Player().CenterSquad()), 20, 0.1);
    ui.Release();
    EXPECT_EQ(circle.PositionCount(), 0);
}

} // namespace
} // namespace lochos::test
