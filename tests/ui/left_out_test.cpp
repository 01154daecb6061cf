/*
 * Takes parts away from a running battle scene, or never supplies them, and checks that the code
 * using them carries on. Each case is a name and an action in a table. The actions work on the
 * stage's live squad, inventory and singletons, so whatever one of them destroys stays gone for
 * those after it. The loop looks at the collected errors after each action, under that case's
 * name.
 */
#include "battle/items/inventory.h"
#include "battle/squad/squad.h"
#include "battle/terrain/drop_on_break.h"
#include "battle/terrain/durabilityable.h"
#include "battle/unit/unit.h"
#include "battle/unit/unit_animation_controller.h"
#include "battle/unit/unit_outline.h"
#include "content/battle/furniture.h"
#include "content/enemies/enemies_content.h"
#include "content/kit/kit.h"
#include "data/wrappers/gad_wrapper.h"
#include "engine/ui/image.h"
#include "screens/live_records.h"
#include "support/market_stage.h"
#include "ui/dialogs/stats_block.h"
#include "ui/dialogs/toast.h"

#include <gtest/gtest.h>

#include <functional>

namespace lochos::test {
namespace {

class WhatASceneLeavesOut : public testing::Test, public MarketStage {
protected:
    // Dereferenced without a check, so it may be called only once the stage has set up the
    // player's squad.
    static Squad &Player() { return *Squad::playerSquadInstance; }
};

/// Each part that a scene may leave out is passed over where it is missing; an error line or a
/// crash fails the case. The cases run one after another in the same scene, the toast's last.
TEST_F(WhatASceneLeavesOut, IsPassedOver) {
    struct Case {
        const char *what;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"a stats row without an icon, and a row of marks with a gap",
         [] {
             auto &row = Node::Create("Row").Add<StatsBlock>();
             // No image was given to this row, so there is nothing to receive the sprite.
             row.SetIcon(Sprite::Find("icons/health"));
             Node &marks = Node::Create("Marks");
             auto &icon = marks.Add<StatsIcon>();
             icon.images = {&kit::AddImage(marks, "First", ""), nullptr};
             // A count of 2 reaches past the first mark to the empty slot, and the first must
             // still light up.
             icon.SetDiaplayCount(2);
             EXPECT_TRUE(icon.images[0]->GetNode().IsActive());
         }},
        {"a soldier without an outline under him",
         [this] {
             Unit &unit = *Player().Units().back();
             unit.GetNode()
                 .Require<UnitAnimationController>()
                 .underlayerOutline->GetNode()
                 .DestroyImmediate();
             // The outline is destroyed first, so that the death meets a reference whose node has
             // gone.
             unit.Death(/*instantDeath=*/true);
             Frames();
         }},
        {"a crate that has its reward tables but not their counts",
         [this] {
             AddBreakableRewards(Node::Create("Rewards"));
             auto &reward =
                 AddCrate(Node::Create("Field"), {}, 0).Require<DropIemsOnBreakDurabilityable>();
             // The cast limits the assignment to the base part: the shared tables are copied and
             // the rest of the component is untouched. The counts are cleared after it, since the
             // copy would fill them in again.
             static_cast<DropOnBreakResources &>(reward) = *DropOnBreakResourcesManager::Instance();
             reward.equipmentCount = nullptr;
             reward.moneyCount = nullptr;
             reward.GetNode().Require<Durabilityable>().BreakDown();
             Frames();
         }},
        {"a piece whose cell has gone while it was carried",
         [this] {
             const EquipmentStack helmets = Pieces("helmet_imperial", 30);
             PlayerInventory().SetCell(0, &helmets);
             OpenBag();
             ui.Press(UiDriver::PointOf("Bag0"));
             ui.MoveTo(UiDriver::PointOf("Loot"));
             // The cell goes between press and release, so the drop has no source cell to return
             // to. All 30 helmets must still be in the inventory, which holds them apart from the
             // cell's node.
             UiDriver::Find("Bag0").DestroyImmediate();
             ui.Release();
             EXPECT_EQ(PlayerInventory()[0]->Count(), 30);
         }},
        {"no toast to say that no advert is ready",
         [] {
             Toast::Instance()->GetNode().DestroyImmediate();
             EXPECT_FALSE(GADWrapper::ShowRewardedAd(GADWrapper::RewardedAdId::ID_FREE_GOLD,
                                                     nullptr, false, false, 0));
         }},
    };
    for (const Case &given : cases) {
        SCOPED_TRACE(given.what);
        given.act();
        EXPECT_TRUE(TakeErrors().empty());
    }
}

} // namespace
} // namespace lochos::test
