/*
 * Checks how orders become squad movement, and how the screen shows them. Some tests give orders
 * to the squad's controller directly, others press and drag on a play surface whose touch
 * controller passes them on. A clear line yields a path at once, while a way round the wall is
 * found over later frames, so those tests let time pass before they read the path. The rest cover
 * what follows the squad's state: the direction arrow, the weight icons and the level markers.
 */
#include "battle/layers.h"
#include "battle/orders/player_squad_controller.h"
#include "battle/orders/squad_controller.h"
#include "battle/orders/squad_direction_indicator.h"
#include "battle/orders/squad_followers.h"
#include "battle/orders/squad_weight.h"
#include "content/kit/kit.h"
#include "content/level/level_markers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using Path = Labirinth::Path;
using test::UiDriver;

// Both the squad's start and the camera's centre, so offsets in the touch tests count from the
// middle of the screen.
constexpr Vec2 HOME{50, 20};
// Straight above HOME, so that the direct line has to cross the wall.
constexpr Vec2 BEHIND_WALL{50, 80};

/// A field of one block, with a wall across its middle from x = 25 to 75. The player's squad faces
/// it from below, in the middle of the screen.
class OrdersTest : public testing::Test {
protected:
    // The wall exists twice and both must agree: as blocked cells for the path search and as a
    // collider for physics casts. Cells are 5 units wide, so columns 5 to 14 of row 10 cover x
    // from 25 to 75 and y from 50 to 55.
    OrdersTest() {
        WalkGrid grid(20, 20);
        for (int x = 5; x < 15; ++x)
            grid.SetBlocked({x, 10}, true);
        auto &ground = Node::Create("Ground").Add<Ground>();
        ground.directFindPathLayers = Layers::OBSTACLES;
        ground.SetGrid(grid);
        Node &wall = Node::Create("Wall");
        wall.SetLayer(Layers::WALL);
        // A box of 50 by 5 centred on (50, 52.5), the same rectangle as the blocked cells.
        wall.Add<BoxCollider>(Vec2{50, 5}, Vec2{50, 52.5F});

        squad = &test::SpawnSquad({.position = HOME, .player = true});
        Camera::Main()->GetNode().SetPosition(HOME);
        Node &surface = kit::Stretch(kit::AddBox(test::GameStage::Screen(), "PlaySurface"));
        line = &surface.Add<LineRenderer>();
        touch = &surface.Add<PlayerSquadController>();
        stage.Frames(3);
    }

    // UiDriver takes screen points, so offsets in the world are converted through the camera.
    static Vec2 At(Vec2 offset) { return Camera::Main()->WorldToScreenPoint(HOME + offset); }
    // The small tolerance allows for the trip from world to screen and back.
    bool IsBoundFor(Vec2 offset) const {
        return Distance(squad->EndMovePosition(), HOME + offset) < 0.05F;
    }

    // Declared first because the driver below needs it; it is also destroyed last, after the
    // references into its scene.
    test::GameStage stage;
    UiDriver ui{stage};
    Ref<Squad> squad;
    Ref<LineRenderer> line;
    Ref<PlayerSquadController> touch;
};

TEST_F(OrdersTest, AClearLineGoesStraightAndABlockedTargetChangesNothing) {
    squad->Controller()->MoveToPoint({60, 30});
    // Read without letting a frame pass: a direct path is ready when the call returns, and holds
    // just the start and the end.
    EXPECT_EQ(squad->Path(), (Path{HOME, {60, 30}}));
    // In the wall, close to the left edge, and beyond the field.
    for (const Vec2 refused : {Vec2{50, 52}, {2, 50}, {50, 130}}) {
        squad->Controller()->MoveToPoint(refused);
        // Gives a search time to finish, so that a late result would show up as a changed path.
        stage.Seconds(0.2F);
        EXPECT_EQ(squad->Path(), (Path{HOME, {60, 30}}));
    }
    // The point is a corner shared by four cells, and the one with the lower column and row is
    // taken.
    EXPECT_EQ(SquadController::CellOf({15, 25}), (Vec2i{2, 4}));
}

TEST_F(OrdersTest, AWayRoundAWallArrivesLaterAndKeepsClearOfIt) {
    squad->Controller()->MoveToPoint(BEHIND_WALL);
    // The search has not finished within the call, so there is no path yet.
    EXPECT_FALSE(squad->Path());
    stage.Seconds(0.2F);

    const Path path = squad->Path().value();
    EXPECT_EQ(path.back(), BEHIND_WALL);
    // The target is 60 units up, or 12 cells, so a path with a point for each cell would be too
    // long: needless points must be dropped.
    EXPECT_LT(path.size(), 10U);
    // Sweeps a circle of radius 2 along each leg, since clear corner points alone would not show
    // that the legs between them are clear.
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_FALSE(Physics::CircleCast(path[i - 1], path[i], 2, Layers::WALL)) << i;
}

TEST_F(OrdersTest, ASquadPressedIntoABlockedCellSetsOutFromAnOpenOneBesideIt) {
    WalkGrid grid = *Ground::Instance()->Grid();
    // HOME is a corner of four cells, so CellOf decides which of them is blocked.
    grid.SetBlocked(SquadController::CellOf(HOME), true);
    Ground::Instance()->SetGrid(grid);
    squad->Controller()->MoveToPoint(BEHIND_WALL);
    stage.Seconds(0.2F);
    ASSERT_TRUE(squad->Path());
    EXPECT_EQ(squad->Path()->back(), BEHIND_WALL);
}

TEST_F(OrdersTest, AWaitingOrderEndsWithTheNextOneOrWithItsLevel) {
    squad->Controller()->MoveToPoint(BEHIND_WALL);
    stage.Frames();
    // Given while the search for the first order is still running; the later wait shows that its
    // result does not replace this path.
    squad->Controller()->MoveToPoint({60, 30});
    stage.Seconds(0.3F);
    EXPECT_EQ(squad->Path(), (Path{HOME, {60, 30}}));

    squad->Controller()->MoveToPoint(BEHIND_WALL);
    // Removes the ground at once, not at the end of a frame, so the running search meets the next
    // frame without it. The squad keeps its last finished order.
    Ground::Instance()->GetNode().DestroyImmediate();
    stage.Seconds(0.3F);
    EXPECT_EQ(squad->EndMovePosition(), (Vec2{60, 30}));
}

// The anchor stands 6 units ahead of the soldiers. A sideways order starts from it, but a start
// from there on the way back would first send the men forwards, so the anchor returns to their
// centre.
TEST_F(OrdersTest, AnOrderBackwardsStartsFromTheSoldiersNotFromTheAnchorAheadOfThem) {
    const Vec2 anchor = HOME + Vec2{0, 6};
    squad->Controller()->SetStartPosition(anchor);
    squad->Controller()->MoveToPoint({90, anchor.y});
    EXPECT_EQ(squad->Path()->front(), anchor);
    squad->Controller()->MoveToPoint({50, 8});
    EXPECT_EQ(squad->PositionsTransform().Position(), squad->CenterSquad());
}

TEST_F(OrdersTest, ATapMarksThoseInTheCircleWhichShrinksForAWhile) {
    // 2 units from the point of release, within the circle of 3; the other recruit is 8 away.
    const Unit &inside = test::SpawnRecruit(HOME + Vec2{12, 8});
    const Unit &outside = test::SpawnRecruit(HOME + Vec2{18, 8});
    stage.Frames(2);

    ui.Press(At({-8, 0}));
    ui.MoveTo(At({10, 8}));
    // Asserted, because the next line reads the sixth point.
    ASSERT_EQ(line->PositionCount(), 19);
    EXPECT_NEAR(Distance(line->Positions()[5], HOME + Vec2{10, 8}), 3, 0.05F);
    ui.Release();
    // The order goes to where the finger was lifted, not to where it was pressed.
    EXPECT_TRUE(IsBoundFor({10, 8}));
    EXPECT_NEAR(squad->EndLookRotation(), 90, 0.5F);
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_TRUE(inside.Selected());
    EXPECT_FALSE(outside.Selected());
    EXPECT_NEAR(touch->cicleCastRadius, 2.46F, 0.01F);

    ui.ClickAt(At({-10, 0}));
    EXPECT_FALSE(inside.Selected());
    stage.Seconds(2.3F);
    EXPECT_NEAR(touch->cicleCastRadius, 3, 1e-4F);
}

TEST_F(OrdersTest, TheCircleIsWholeAgainAfterASwitchOffAndShrinksAndGrowsAsBefore) {
    test::SpawnRecruit(HOME + Vec2{10, 8});
    stage.Frames(2);
    ui.ClickAt(At({10, 8}));
    stage.Seconds(1);
    // Without a circle that is still small, the reset below would prove nothing.
    ASSERT_LT(touch->cicleCastRadius, 3);

    touch->GetNode().SetActive(false);
    stage.Frames();
    touch->GetNode().SetActive(true);
    // No frame passes after switching on, so the radius must be restored by the switch itself.
    EXPECT_NEAR(touch->cicleCastRadius, 3, 1e-4F);
    ui.ClickAt(At({10, 8}));
    // The same 2.46 as after a first tap: the shrinking starts from 3 again, not from what was
    // left before.
    EXPECT_NEAR(touch->cicleCastRadius, 2.46F, 0.01F);
    stage.Seconds(2.3F);
    EXPECT_NEAR(touch->cicleCastRadius, 3, 1e-4F);
}

// In a phalanx the press sets the place and the drag sets the facing. A drag of 1.5 units is too
// short to turn the squad; one of 3 units to the right turns it to 270.
TEST_F(OrdersTest, APhalanxGoesToThePressAndFacesAlongALongEnoughDrag) {
    squad->SetCurrentFormation(FormationStats::Formations::PHALANX);
    ui.DragBetween(At({0, 8}), At({1.5F, 8}));
    EXPECT_TRUE(IsBoundFor({0, 8}));
    // DeltaAngle is used because a heading just below 360 is also close to 0.
    EXPECT_NEAR(DeltaAngle(squad->EndLookRotation(), 0), 0, 0.5F);

    ui.DragBetween(At({0, 9}), At({3, 9}));
    EXPECT_TRUE(IsBoundFor({0, 9}));
    EXPECT_NEAR(squad->EndLookRotation(), 270, 0.5F);
}

TEST_F(OrdersTest, OneFingerHoldsTheOrderAndAPauseKeepsItHeld) {
    UiDriver first(stage, UiDriver::Device::Finger);
    UiDriver second(stage, UiDriver::Device::SecondFinger);
    first.Press(At({5, 5}));
    // Tapped while the first finger is still down, so it must not give an order of its own.
    second.ClickAt(At({-5, 5}));
    GameManager::Instance()->PauseGame(false);
    first.Release();
    // Neither the second finger's tap nor the release during the pause has moved the squad.
    EXPECT_FALSE(squad->Path());

    GameManager::Instance()->ResumeGame(false);
    first.ClickAt(At({7, 7}));
    EXPECT_TRUE(IsBoundFor({7, 7}));

    // A press that was refused is not completed by its release.
    GameManager::Instance()->PauseGame(false);
    first.Press(At({-5, 5}));
    GameManager::Instance()->ResumeGame(false);
    first.Release();
    EXPECT_TRUE(IsBoundFor({7, 7}));
}

TEST_F(OrdersTest, TheArrowStandsAheadOfTheSquadAndChangesInACharge) {
    Template("Holder", AddDirectionArrow).Instantiate(nullptr, [this](Node &holder) {
        holder.GetInChildren<SquadDirectionIndicator>()->squadToFollow = squad;
    });
    const auto &arrow = *Scene::Get().FindComponent<SquadDirectionIndicator>();
    squad->SetFlipRotation(true);
    stage.Frames(2);
    // The flipped squad faces down, so the arrow is expected below its centre, at its radius plus
    // 1.
    EXPECT_LT(
        Distance(arrow.GetNode().Position(), squad->CenterSquad() - Vec2{0, arrow.radius + 1}),
        0.1F);

    squad->Charge({}, 0.5F);
    ui.ClickAt(At({5, 5}));
    // A charging squad takes no orders, and the tap leaves no path behind.
    EXPECT_FALSE(squad->Path());
    EXPECT_TRUE(arrow.directionCharge->IsActive() && !arrow.directionDefault->IsActive());
    stage.Seconds(1);
    EXPECT_TRUE(arrow.directionDefault->IsActive() && !arrow.directionCharge->IsActive());
}

TEST_F(OrdersTest, TheWeightIconsFollowTheLoad) {
    Node &row = kit::AddBox(test::GameStage::Screen(), "Weight");
    auto &weight = row.Add<SquadWeight>();
    weight.lihgtWeight = Sprite::Find("icons/weight_very_light");
    weight.mediumWeight = Sprite::Find("icons/weight");
    weight.heavyWeight = Sprite::Find("icons/weight_very_heavy");
    for (int i = 0; i < 3; ++i)
        weight.weightIcons.emplace_back(&kit::AddIcon(row, "Icon", {}, 16));
    stage.Frames();

    for (const auto &[mass, picture, count] : {std::tuple{5, weight.lihgtWeight, 1},
                                               {12, weight.mediumWeight, 1},
                                               {13, weight.mediumWeight, 2},
                                               {22, weight.mediumWeight, 3},
                                               {23, weight.heavyWeight, 3}}) {
        // A copy of the current weapon is changed by what the total lacks, so steps do not pile
        // up: from 5 to 12 it gains 7.
        EquipmentStack weapon = *squad->GetInventory().Weapon();
        weapon.equipmentStats.mass += mass - RoundToInt(squad->GetUnitStats().equipmentMass);
        squad->GetInventory().SetWeapon(&weapon);
        EXPECT_EQ(weight.weightIcons[0]->GetSprite(), picture) << mass;
        // Three icons exist, but hidden ones are not found, so this counts those on show.
        EXPECT_EQ(std::ssize(row.GetAllInChildren<Image>()), count) << mass;
    }
}

TEST_F(OrdersTest, MarkersSendTheSquadToThemselvesAndKeepAnotherNodesOffset) {
    // Position and squad are set while the goal is being built, before its first frame sends the
    // squad there.
    Template("Goal", [this](Node &goal) {
        goal.SetPosition(HOME + Vec2{10, 5});
        goal.Add<SquadGoToThisTransform>().squad = squad;
    }).Instantiate();
    stage.Frames();
    EXPECT_TRUE(IsBoundFor({10, 5}));

    Node &targetParent = Node::Create("TargetParent");
    targetParent.SetPosition({3, 4});
    Node &target = targetParent.AddChild("Target");
    target.SetLocalPosition({1, 2});
    Node &markerParent = Node::Create("MarkerParent");
    markerParent.SetPosition({-10, 0});
    Node &marker = markerParent.AddChild("Marker");
    marker.Add<CenterUnitSelection>().TargetMovePositionObject = &target;
    stage.Seconds(0.1F);
    // The target's local offset is copied, not its place in the world, which is (4, 6).
    EXPECT_EQ(marker.LocalPosition(), (Vec2{1, 2}));
    target.SetLocalPosition({-5, 0});
    stage.Seconds(0.1F);
    // The parent's (-10, 0) plus the new offset (-5, 0).
    EXPECT_EQ(marker.Position(), (Vec2{-15, 0}));
}

} // namespace
} // namespace lochos
