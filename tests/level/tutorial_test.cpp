/*
 * Exercises the tutorial layer in a running game: trigger areas with their conditions, pointers
 * and hints, the card panel and its steps, the training levels and the market helps. The tests
 * place nodes and squads, let frames pass through a stage or app object, then read back what the
 * components did. The Triggers and Panel tests get their stage from a fixture, while the other
 * tests build one in the body because they need another kind of stage or a new one in each pass of
 * a loop. Much of the state is reached through globals such as Squad::playerSquadInstance and
 * GameManager::Instance(), so the stage has to be up before a node or squad is made.
 */
#include "battle/items/inventory.h"
#include "battle/skills/arrows_valley.h"
#include "battle/skills/executable.h"
#include "battle/skills/executable_stacks.h"
#include "battle/squad/squad_trigger_initiator.h"
#include "content/battle/battle_content.h"
#include "content/blocks/map_blocks.h"
#include "content/game.h"
#include "content/kit/kit.h"
#include "content/skills/skills_content.h"
#include "content/tutorial/tutorial_kit.h"
#include "data/progress/player_progress.h"
#include "data/text/localization.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/font.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"
#include "level/tutorial/hint_pointer.h"
#include "level/tutorial/trigger_actions.h"
#include "level/tutorial/trigger_constraints.h"
#include "level/tutorial/tutorial_hints.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/inventory/drop_to_me.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"
#include "support/market_stage.h"
#include "support/ui_driver.h"
#include "ui/dialogs/game_tips_panel.h"
#include "ui/dialogs/main_canvases.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/dialogs/toast.h"
#include "ui/effects/relative_animation.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using tutorial::Step;

/// A squad with the body that trigger areas hear, as the player's has.
Squad &SquadWithBody(test::SquadSetup setup) {
    // Overwrites whatever dress hook the caller put in the setup. The setup is taken by value, so
    // the caller's own copy stays as it was.
    setup.dress = [](Node &node) {
        Node &body = node.AddChild("SquadTrigger");
        body.Add<RigidBody>();
        body.Add<CircleCollider>(1.0F).SetTrigger(true);
        body.Add<SquadTriggerInitiator>();
    };
    return test::SpawnSquad(setup);
}

GOTriggerEvent &AddAreaAt(Vec2 center) {
    Node &node = Node::Create("Area");
    node.SetPosition(center);
    node.Add<BoxCollider>(Vec2{12, 12});
    return node.Add<GOTriggerEvent>();
}

// GoogleTest builds the fixture anew for each test, so app is running before the body starts and
// ends after it.
class Triggers : public testing::Test {
protected:
    test::GameStage app;
};

TEST_F(Triggers, AnAreaHearsThePlayerAloneAndAUsedEventHaltsHimAndRemovesIt) {
    GOTriggerEvent &area = AddAreaAt({0, 40});
    // Taken while the node is alive, because the Ref reads as false once the node is destroyed,
    // where a plain reference would dangle.
    const Ref<Node> node = &area.GetNode();
    int entered = 0;
    int destroyed = 0;
    // Counts and marks the event as used in one go: after the increment the count is at least 1,
    // so used is set on the very first entry.
    area.OnPlayerTriggerEnter.Add(nullptr, [&](bool &used) { used = ++entered > 0; });
    area.OnPlayerTriggerDestroy.Add(nullptr, [&](bool &) { ++destroyed; });

    // The enemy squad is spawned right on the area and given a full second, so a count of 0 means
    // that it was ignored and not that it came too late.
    SquadWithBody({.side = UnitFraction::ENEMY, .position = {0, 40}, .count = 5});
    app.Seconds(1);
    EXPECT_EQ(entered, 0);

    Squad &player = SquadWithBody({.position = {0, 10}, .count = 5, .player = true});
    app.Frames();
    // The goal lies 40 beyond the centre of the area. The path is therefore still unfinished when
    // the event fires, and its absence at the end shows a halt and not an arrival.
    test::MarchTo(player, {0, 80});
    ASSERT_TRUE(app.RunUntil([&] { return entered > 0; }, 20));
    app.Frames();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(node);
    EXPECT_FALSE(player.Path().has_value());
}

TEST_F(Triggers, ConditionsHoldEventsBackAndAKeptTriggerFiresInEveryStep) {
    GOTriggerEvent &area = AddAreaAt({0, 0});
    // Without this the used event would go after its first call, as in the test above, and stays
    // could not climb past 1.
    area.deleteOnTriggerActivates = false;
    area.GetNode().Add<TriggerConstraintPlayeFormationPhalanx>();
    int stays = 0;
    area.OnPlayerTriggerStay.Add(nullptr, [&](bool &used) { used = ++stays > 0; });

    SquadWithBody({.count = 5, .player = true});
    // The squad already stands in the area for this whole second, so the condition on the
    // formation is all that holds the event back.
    app.Seconds(1);
    EXPECT_EQ(stays, 0);
    Squad::playerSquadInstance->formation = FormationStats::Formations::PHALANX;
    app.Frames(10);
    // Nine calls in ten frames leave room for one frame without a call, while a trigger that fired
    // once and stopped would leave stays at 1 and fail.
    EXPECT_GE(stays, 9);
}

TEST_F(Triggers, ConditionsAnswerForThePlayersSquad) {
    auto &taken = Node::Create("Taken").Add<TriggerConstraintPlayerTakesUnits>();
    auto &spear = Node::Create("Spear").Add<TriggerConstraintSpearInPlayerInventory>();
    auto &shield = Node::Create("Shield").Add<TriggerConstraintShieldInPlayerInventory>();
    auto &heavy = Node::Create("Heavy").Add<TriggerConstraintPlayerVeryHeavyWeight>();
    auto &gone = Node::Create("Gone").Add<TriggerConstraintDestroyObject>();
    Node &watched = Node::Create("Watched");
    gone.monitoringObject = &watched;
    // No squad exists yet, so this also shows that the conditions answer false, and do not fail,
    // when there is no player squad to ask about.
    EXPECT_FALSE(taken.IsTrue() || spear.IsTrue() || shield.IsTrue() || heavy.IsTrue());

    Squad &squad = test::SpawnSquad(
        {.count = 4, .body = "body_lorica_segmentata", .weapon = "weapon_doru", .player = true});
    app.Frames();
    EXPECT_TRUE(spear.IsTrue());
    EXPECT_TRUE(shield.IsTrue());
    EXPECT_FALSE(taken.IsTrue()) << "the first question only counts";
    // Asking again with no new man shows that the answer does not turn true merely because it is
    // the second question. It takes the recruit below to change it.
    EXPECT_FALSE(taken.IsTrue());
    squad.AddUnit(test::SpawnRecruit({3, 3}));
    EXPECT_TRUE(taken.IsTrue());

    EXPECT_FALSE(gone.IsTrue());
    // The node is gone when this call returns, so the condition can be asked again without a frame
    // in between.
    watched.DestroyImmediate();
    EXPECT_TRUE(gone.IsTrue());

    test::SquadSetup swordsmen{.count = 4, .shield = "shield_none", .weapon = "weapon_kopis"};
    swordsmen.player = true;
    // The first squad leaves before the next is spawned, so the conditions never have two player
    // squads to choose from.
    squad.GetNode().DestroyImmediate();
    test::SpawnSquad(swordsmen);
    app.Frames();
    EXPECT_FALSE(spear.IsTrue());
    EXPECT_FALSE(shield.IsTrue());
}

TEST_F(Triggers, AnArrowTrapShootsAtTheSquadInItOneVolleyAtATimeAndRaisedShieldsBlockIt) {
    // The archers stand to the south and shoot north.
    struct Case {
        FormationStats::Formations formation;
        float heading;
    };
    // Filled in the order of the cases: index 0 is the loss in ranks, index 1 the loss under
    // raised shields.
    std::vector<float> losses;
    for (const Case &stand : {Case{FormationStats::Formations::RANKS, 0},
                              Case{FormationStats::Formations::RISEDSHIELDS, 180}}) {
        Node &area = Node::Create("Archers");
        area.Add<BoxCollider>(Vec2{40, 20});
        auto &trap = area.Add<SpawnOnTriggerStay>();
        trap.original = Resources::Get().LoadTemplate(SkillTemplates::ARROW_VOLLEY);
        Squad &squad = SquadWithBody(
            {.heading = stand.heading, .count = 12, .formation = stand.formation, .player = true});
        app.Frames();
        const float health = squad.SquadHealth();

        std::vector<double> starts;
        Ref<ArrowsValley> last;
        // Gathers three volleys, but gives up after 40 seconds on the game's clock, so a trap that
        // stops shooting ends in the failed count below and not in an endless loop.
        for (const double begun = Time::Now(); starts.size() < 3 && Time::Now() < begun + 40;) {
            app.Frames();
            // There is no instance between volleys, and the same one is seen again in each frame
            // of its flight. Only a new volley gets past this line.
            if (!trap.instance || trap.instance == last)
                continue;
            // The Ref to the previous volley empties when that volley is destroyed, so if it still
            // holds here, two are in the air at once.
            EXPECT_FALSE(last) << "a volley while another is in the air";
            last = trap.instance;
            starts.push_back(Time::Now());
            EXPECT_LT(Distance(last->endPoint->Position(), squad.CenterSquad()), 2)
                << "the arrows fall on the squad";
        }
        ASSERT_EQ(starts.size(), 3);
        EXPECT_GT(starts[1] - starts[0], SpawnOnTriggerStay::WARNING_SECONDS + 2);
        EXPECT_GT(squad.UnitCount(), 0) << "a lesson, not a slaughter";
        losses.push_back(health - squad.SquadHealth());
        squad.GetNode().DestroyImmediate();
        area.DestroyImmediate();
        // The loop stops as soon as the third volley starts, so it can still be flying. It is
        // removed here lest its arrows fall on the squad of the next case.
        if (last)
            last->GetNode().DestroyImmediate();
    }
    EXPECT_GT(losses[0], 0);
    // If the ranks lost 100 health, raised shields must lose less than 50. The check above matters
    // too, since a trap that never hurt would prove nothing about shields.
    EXPECT_LT(losses[1], losses[0] / 2);
}

TEST_F(Triggers, APointerHidesWhileWhatItWouldCoverShows) {
    Node &cells = Node::Create("Cells");
    Node &pointer = Node::Create("Pointer");
    pointer.Add<HintPointer>().hiddenWhile = &cells;
    // This child is what gets switched on and off. The pointer's own node stays active throughout,
    // as the last check confirms.
    const Node &arrow = pointer.AddChild("Arrow");
    app.Frames();
    EXPECT_FALSE(arrow.IsActive());
    cells.SetActive(false);
    app.Frames();
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_TRUE(pointer.IsActive());
}

TEST_F(Triggers, AWayPointerStandsNearTheEdgeTowardASquadOutOfViewAndGoesWithIt) {
    Camera &camera = *Camera::Main();
    // With the camera over the origin, the places below can be read as offsets from the middle of
    // the view.
    camera.GetNode().SetPosition({0, 0});
    MainCanvases &canvases = *MainCanvases::MainInstance();
    Node &pointer = kit::AddBox(test::GameStage::Screen(), "WayPointer");
    auto &way = pointer.Add<WayPointer>();
    // The squad is looked for by the name of its node, so the pointer can be set up first and take
    // hold when a node called Foe turns up.
    way.squadName = "Foe";
    const Node &look = kit::AddBox(pointer, "Arrow");
    app.Frames();
    EXPECT_FALSE(look.IsActive()) << "before the squad comes";

    Squad &foe = test::SpawnSquad({.side = UnitFraction::ENEMY, .count = 4});
    foe.GetNode().SetName("Foe");
    // Beside, below, far up a side and in a corner's direction; then in view. On a wide screen
    // too, where a unit of the canvas is more than a pixel.
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{2560, 1080}})
        for (const Vec2 place :
             {Vec2{60, 0}, Vec2{0, -50}, Vec2{-30, 90}, Vec2{-80, -45}, Vec2{9, 4}}) {
            SCOPED_TRACE(testing::Message()
                         << size.x << " wide, at " << place.x << ", " << place.y);
            Window::Get().Resize(size.x, size.y);
            // The formation's place is moved first and the men are then put back into it, so the
            // squad jumps to the new place and does not have to march there.
            foe.PositionsTransform().SetPosition(place);
            foe.ResetUnitPositions();
            app.Frames(2);
            // Of the five places only {9, 4} counts as in view: its length is about 9.8, while the
            // nearest of the others lies 50 away.
            const bool inView = place.Length() < 12;
            ASSERT_EQ(look.IsActive(), !inView);
            if (inView)
                continue;
            // Dividing by the scale factor turns pixels into canvas units, in which the points
            // below are measured. With a factor of 1.5, a screen of 2560 by 1080 would have its
            // middle at about {853, 360}.
            const Vec2 middle = Screen::Size() / canvases.GetCanvas().ScaleFactor() / 2;
            const Vec2 tip = canvases.WorldToScreenPoint(pointer.Position());
            const float bearing = Bearing(middle, canvases.WorldToScreenPoint(foe.CenterSquad()));
            // Half the screen less the inset gives the two half-axes of the oval. Dividing each
            // offset by its half-axis makes the length exactly 1 on the oval, less inside it and
            // more outside.
            const Vec2 oval = middle - way.inset;
            EXPECT_NEAR(std::hypot((tip.x - middle.x) / oval.x, (tip.y - middle.y) / oval.y), 1,
                        0.01F)
                << "on the oval inside the edges of the screen";
            // The difference is taken around the circle, so bearings of 359.8 and 0.1 count as 0.3
            // apart. The first check is on where the pointer stands, the next on which way it is
            // turned.
            EXPECT_NEAR(DeltaAngle(Bearing(middle, tip), bearing), 0, 0.5F);
            EXPECT_NEAR(DeltaAngle(pointer.Rotation(), bearing), 0, 0.5F);
        }

    // The last place in the loop was in view and had hidden the arrow already. Only by bringing it
    // back first can the check after the defeat show that the defeat hides it.
    foe.PositionsTransform().SetPosition({60, 0});
    foe.ResetUnitPositions();
    app.Frames(2);
    ASSERT_TRUE(look.IsActive());
    for (const Ref<Unit> &man : foe.Units())
        man->GetNode().DestroyImmediate();
    foe.GetNode().DestroyImmediate();
    app.Frames(2);
    EXPECT_FALSE(look.IsActive()) << "none once the squad is beaten";
}

// The player crosses the area and leaves it again while the enemy stays far off, so the conditions
// are tested on a memory of who came and not on who is inside now.
TEST_F(Triggers, AnAreaKeepsWhoHasComeAndSwitchesOnWhatItHolds) {
    Squad &player = SquadWithBody({.position = {0, 10}, .count = 5, .player = true});
    const Squad &enemy =
        SquadWithBody({.side = UnitFraction::ENEMY, .position = {40, -40}, .count = 5});
    app.Frames();
    const Ref<SquadTriggerInitiator> playerBody =
        player.GetNode().GetInChildren<SquadTriggerInitiator>();
    const Ref<SquadTriggerInitiator> enemyBody =
        enemy.GetNode().GetInChildren<SquadTriggerInitiator>();

    // One row holds the settings of a TriggerConstraintGOInside and the answers expected before
    // the player has crossed the area and after.
    struct Condition {
        std::vector<Ref<SquadTriggerInitiator>> toCheck;
        bool all;
        bool before, after;
    };
    // With nobody to check, "all" is true from the start and "any" never is. With both bodies
    // listed and only the player's having come, "any" turns true and "all" stays false.
    std::vector<Condition> conditions{{{}, true, true, true},
                                      {{}, false, false, false},
                                      {{playerBody}, true, false, true},
                                      {{playerBody, enemyBody}, true, false, false},
                                      {{playerBody, enemyBody}, false, false, true}};
    // Filled in the order of conditions, so the same index finds a constraint and the row with its
    // expected answers.
    std::vector<Ref<TriggerConstraintGOInside>> constraints;
    Node &area = Template("Area", [&](Node &node) {
                     node.SetPosition({0, 40});
                     node.Add<BoxCollider>(Vec2{12, 12});
                     node.AddChild("Gate").SetActive(false);
                     node.AddChild("Sign").SetActive(false);
                     node.Add<ActivateOnTriggerEnter>();
                     for (const Condition &condition : conditions) {
                         auto &inside = node.Add<TriggerConstraintGOInside>();
                         inside.toCheck = condition.toCheck;
                         inside.all = condition.all;
                         constraints.emplace_back(&inside);
                     }
                 }).Instantiate();
    app.Seconds(0.5F);
    for (std::size_t i = 0; i < conditions.size(); ++i)
        EXPECT_EQ(constraints[i]->IsTrue(), conditions[i].before) << i;
    EXPECT_FALSE(area.FindChild("Gate")->IsActive());

    test::MarchTo(player, {0, 100});
    // The area is centred at y 40, so beyond 70 the squad has come out on the far side before the
    // answers are read.
    ASSERT_TRUE(app.RunUntil([&] { return player.CenterSquad().y > 70; }, 30));
    EXPECT_TRUE(area.FindChild("Gate")->IsActive());
    EXPECT_TRUE(area.FindChild("Sign")->IsActive());
    for (std::size_t i = 0; i < conditions.size(); ++i)
        EXPECT_EQ(constraints[i]->IsTrue(), conditions[i].after) << "once past the area " << i;
}

TEST_F(Triggers, HintsGoOnceThePlayerHasEquippedWhatTheyAskFor) {
    Squad &squad = test::SpawnSquad({.count = 4, .shield = "shield_none", .player = true});
    Node &skill = Node::Create("SkillHint");
    skill.Add<DisableOnPlayerInvSkillChanged>();
    Node &pilums = Node::Create("PilumsHint");
    pilums.Add<DisableOnPlyerInvConsumableChanged>();
    Node &shield = Node::Create("ShieldHint");
    shield.Add<DisableOnPlyerInvShieldChanged>();
    app.Frames();

    Inventory &inventory = squad.GetInventory();
    // None of these changes may hide a hint: emptying a slot is not equipping, and a helmet is not
    // what the shield hint asks for.
    inventory.FirstSkill()->SetSkill(nullptr);
    inventory.FirstConsumable()->SetConsumable(nullptr);
    const EquipmentStack helmets(Item::Load<Equipment>("helmet_imperial"), 4);
    inventory.SetHelmet(&helmets);
    inventory.SetShield(nullptr);
    EXPECT_TRUE(skill.IsActive() && pilums.IsActive() && shield.IsActive());

    // The second slot is filled while the first stays empty, so a hint that listened to the first
    // slot alone would fail here. The consumable below is tested in the same way.
    inventory.SecondSkill()->SetSkill(&Item::Load<Skill>("charge"));
    EXPECT_FALSE(skill.IsActive());
    inventory.SecondConsumable()->SetConsumable(&Item::Load<Consumable>("pilums"));
    EXPECT_FALSE(pilums.IsActive());
    EXPECT_TRUE(shield.IsActive());
    const EquipmentStack shields(Item::Load<Equipment>("shield_hoplon"), 4);
    inventory.SetShield(&shields);
    EXPECT_FALSE(shield.IsActive());
    EXPECT_TRUE(skill.Get<DisableOnPlayerInvSkillChanged>()) << "hidden, not destroyed";
}

TEST(TutorialHints, PointAtTheirTargetsAndTheOneShotsActAsTheyWake) {
    test::MarketStage stage;
    for (const bool onStart : {false, true}) {
        const Node &node = Template("Hidden", [onStart](Node &made) {
                               // Set in the builder so that the component has its flag by the time
                               // it wakes. Without onStart the node is already off when
                               // Instantiate returns, and with it the node stays on until frames
                               // have run.
                               made.Add<DeactivateOnAwake>().onStart = onStart;
                           }).Instantiate();
        EXPECT_EQ(node.IsActive(), onStart);
        stage.Frames();
        EXPECT_FALSE(node.IsActive());
        // The component has removed itself after its one act, so it cannot switch the node off
        // again if something later turns it on.
        EXPECT_FALSE(node.Get<DeactivateOnAwake>());
    }
    const Node &placed = Template("Placed", [](Node &made) {
                             // Placed away from zero so that the reset can be seen to have
                             // happened.
                             made.Add<UiRect>().SetAnchoredPosition({30, 40});
                             made.Add<ResetPositionOnAwake>();
                         }).Instantiate(&test::GameStage::Screen());
    EXPECT_EQ(placed.Require<UiRect>().AnchoredPosition(), Vec2{});
    EXPECT_FALSE(placed.Get<ResetPositionOnAwake>());

    // Over the shield that the squad wears, and nowhere once it has none.
    stage.OpenBag();
    auto &onShield = Node::Create("OnShield").Add<SetPositionAsShieldItem>();
    onShield.rootTransform = &test::UiDriver::Find("BagPanel");
    onShield.Invoke();
    const Vec2 shieldAt =
        test::UiDriver::Find("Shield").GetInChildren<DragEquipment>()->GetNode().Position();
    EXPECT_EQ(onShield.GetNode().Position(), shieldAt);
    // Wipes the position left by the first call. Otherwise a second call that did nothing and one
    // that still found a shield would look the same.
    onShield.GetNode().SetPosition({});
    Squad::playerSquadInstance->GetInventory().SetShield(nullptr);
    // The shield was taken off in the inventory itself and not through the bag, so the bag is
    // refreshed before the hint looks for the item again.
    ADropToMe::RefreshUI();
    onShield.Invoke();
    EXPECT_EQ(onShield.GetNode().Position(), Vec2{});

    // Over the first action of the tips panel, whose click it passes on while it is switched on.
    int oks = 0;
    // One callback that does nothing goes with the one label, which makes "Buy" the action at
    // index 0 that the hint is to find.
    TipsPanel::Instance()->Show({.name = "Spear"}, {}, {[] {}}, {"Buy"});
    Node &hint =
        Template("Hint", [&oks](Node &made) {
            auto &animation = made.Add<RelativeAnimation>();
            // Two points without a target. The component gives both of them the button, as the
            // loop below checks.
            animation.points = {{}, {}};
            made.Add<SetAnimationTargetPositonAsTooltipActionButtoAtIndex>().TipsPanelOnClickOk = {
                [&oks] { ++oks; }};
        }).Instantiate();
    stage.Frames(2);
    Node *action = TipsPanel::Instance()->GetActionButtonAt(0);
    ASSERT_TRUE(action);
    for (const auto &point : hint.Require<RelativeAnimation>().Points())
        EXPECT_EQ(point.positionTransform, action);
    action->Require<Button>().OnClick.Raise();
    EXPECT_EQ(oks, 1);
    hint.SetActive(false);
    action->Require<Button>().OnClick.Raise();
    EXPECT_EQ(oks, 1);
    hint.SetActive(true);
    stage.Frames(2);
    // Switching the hint off and on must leave it listening once. If a second subscription were
    // added, this click would bring the count to 3.
    action->Require<Button>().OnClick.Raise();
    EXPECT_EQ(oks, 2);
}

// Members are initialised in the order they are declared, so app has to stay first: hand is built
// from it, and the panel and the game manager are looked up in the running stage.
class Panel : public testing::Test {
protected:
    test::GameStage app;
    test::UiDriver hand{app};
    TutorialPanel &panel = tutorial::AddTutorialPanel(test::GameStage::Screen());
    GameManager &game = *GameManager::Instance();

    // The node has no collider, so these events fire only when a test calls Trigger itself.
    static GOTriggerEvent &Touch(const char *name) {
        return Node::Create(name).Add<GOTriggerEvent>();
    }
    std::string CardText() const { return panel.tipsPanel->tipsText->Text(); }
    static std::string Text(const char *key) { return Localization::GetString(key); }
};

TEST_F(Panel, StepsRunOnTheirEventsChainOnClosingAndWaitForThoseTheyNeed) {
    GOTriggerEvent &first = Touch("First");
    GOTriggerEvent &early = Touch("Early");
    const Ref<Node> earlyNode = &early.GetNode();
    Node &reward = Node::Create("Reward");
    reward.SetActive(false);

    const Step welcome = Step::Append(panel)
                             .On(first, TriggerType::PCLICK)
                             .Show("tutorial_tip_lvl1_tutorial_welcome")
                             .Order();
    const Step order =
        Step::Append(panel).After(welcome).Show("tutorial_tip_lvl1_go_to_point").Order();
    // This step shows no card. It needs both its own trigger and the order step to be done before
    // it switches the reward on.
    Step::Append(panel).On(early, TriggerType::PCLICK).Requires(order).Activate(reward);
    app.Frames();
    EXPECT_FALSE(panel.IsShown());

    // Fired before the order step has run, so nothing may happen yet. The same trigger is fired
    // again at the end, when the need is met.
    early.Trigger(nullptr, TriggerType::PCLICK);
    app.Frames();
    EXPECT_TRUE(earlyNode) << "a step that came too soon keeps its trigger";
    EXPECT_FALSE(reward.IsActive());

    // No frame passes before the checks, so the card and the pause must both come within the
    // Trigger call.
    first.Trigger(nullptr, TriggerType::PCLICK);
    EXPECT_TRUE(panel.IsShown());
    EXPECT_TRUE(game.GamePaused());
    EXPECT_EQ(CardText(), Text("tutorial_tip_lvl1_tutorial_welcome"));
    hand.Click("Training/Card/Ok");
    EXPECT_TRUE(panel.IsShown()) << "the chained step";
    EXPECT_EQ(CardText(), Text("tutorial_tip_lvl1_go_to_point"));
    hand.Click("Training/Card/Ok");
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(game.GamePaused());
    // Both cards were marked as orders, and the later one has taken the place of the welcome in
    // the line that stays on screen.
    EXPECT_EQ(panel.currentOrderText->Text(),
              TutorialPanel::ORDER_PREFIX + Text("tutorial_tip_lvl1_go_to_point"));
    EXPECT_EQ(Font::Find("PFHellenicaSerifPro-Regular SDF", false, false),
              Font::Find(Font::DEFAULT_FAMILY, false, false))
        << "the order's face is our serif";
    EXPECT_TRUE(panel.currentOrderText->GetNode().IsActiveInHierarchy());

    early.Trigger(nullptr, TriggerType::PCLICK);
    EXPECT_TRUE(reward.IsActive());
    EXPECT_FALSE(panel.IsShown()) << "a step without a card neither shows nor pauses";
    EXPECT_FALSE(game.GamePaused());
}

TEST_F(Panel, TheReviewLeafsThroughEarlierCardsAndLeavesThePlayersOwnPause) {
    const std::array keys{"tutorial_tip_lvl1_basic", "tutorial_tip_lvl1_minimap_info",
                          "tutorial_tip_lvl1_barricades"};
    std::vector<GOTriggerEvent *> triggers;
    for (const char *key : keys) {
        triggers.push_back(&Touch(key));
        Step::Append(panel).On(*triggers.back(), TriggerType::PCLICK).Show(key).Review();
    }
    app.Frames();
    // Each card is closed before the next trigger fires, so by the end all three have been shown
    // and can be leafed through.
    for (GOTriggerEvent *trigger : triggers) {
        trigger->Trigger(nullptr, TriggerType::PCLICK);
        hand.Click("Training/Card/Ok");
    }

    hand.Click("Training/Review");
    EXPECT_TRUE(panel.IsShown());
    // The review opens at the latest card, number 3 of 3, so there is a way back but none forward.
    // Two steps back lead to number 1, where the way back ends.
    EXPECT_EQ(CardText(), Text(keys[2]));
    EXPECT_EQ(panel.currentNumber->Text(), "3");
    EXPECT_EQ(panel.allNumber->Text(), "3");
    EXPECT_TRUE(panel.buttonPrev->Interactable());
    EXPECT_FALSE(panel.buttonNext->Interactable());
    EXPECT_FALSE(test::UiDriver::CanReach("Training/Card/Ok"));
    hand.Click("Training/Card/Prev");
    hand.Click("Training/Card/Prev");
    EXPECT_EQ(CardText(), Text(keys[0]));
    EXPECT_EQ(panel.currentNumber->Text(), "1");
    EXPECT_FALSE(panel.buttonPrev->Interactable());
    hand.Click("Training/Card/Close");
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(game.GamePaused());

    // Here the game is paused before the review opens, so closing it must return to that pause and
    // not simply let the game run.
    game.PauseGame(true);
    hand.Click("Training/Review");
    hand.Click("Training/Card/Close");
    EXPECT_TRUE(game.GamePaused()) << "the player's pause outlasts the review";
}

/// The game, with a small training level of its own in place of the first.
class Training : public test::TestApp {
public:
    // Config runs before the base class is built, which is why it is static and touches no member.
    // The wait checks that the manager exists before asking it about the saves.
    Training() : TestApp(Config()) {
        EXPECT_TRUE(RunUntil(
            [] { return GameManager::Instance() && GameManager::Instance()->SavesLoaded(); }));
        Seconds(2.1F);
        Toast::Instance()->Hide();
    }

    static void Build(Node &root) {
        tutorial::TrainingLevel level =
            tutorial::BuildTrainingLevel(root, SceneIndex::LEVEL_TUTORIAL_1);
        const Node &field = PlaceBlock(level.level.ground.GetNode(), GroundType::GRASSLAND,
                                       "Proving ground (1)", {0, 0});
        // The block has to contain a node called Start, since the result is dereferenced at once
        // and gives the squad its place and heading.
        const Node &start = *field.FindDescendant("Start");
        PlaceSquad(BattleTemplates::PLAYER_SQUAD, &root, start.Position(), start.Rotation());
        // The card of this step opens with the level, and Entered waits for it.
        level.AddStep().AtStart().Show("tutorial_tip_lvl1_tutorial_welcome").Order();
    }

private:
    static AppConfig Config() {
        AppConfig config = test::GameStageConfig(false);
        // The capture copies the stage's own hook before the assignment replaces it. Calling
        // config.setUp from inside would make the new hook call itself.
        config.setUp = [setUp = config.setUp] {
            std::vector<SceneDefinition> scenes = setUp();
            // The list is indexed by SceneIndex, so only the first lesson is swapped and the other
            // scenes stay the game's own. With at(), a list that is too short throws.
            scenes.at(static_cast<std::size_t>(SceneIndex::LEVEL_TUTORIAL_1)) = {"Drill", Build};
            return scenes;
        };
        return config;
    }
};

bool Entered(SceneIndex scene) {
    return GameManager::ActiveScene() == scene && Scene::Get().FindComponent<TutorialPanel>() &&
           Scene::Get().FindComponent<TutorialPanel>()->IsShown();
}

TEST(TrainingLevel, OpensWithItsCardAndADeathOffersItAgainWithTheSavedSquadUntouched) {
    Training app;
    GameManager &game = *GameManager::Instance();
    PlayerProgress &progress = game.Progress();
    // A level other than 0 is set so that a loss of progress on death would show.
    progress.Level().level = 3;
    progress.Level().wholeLevel = 3;

    game.LoadTutorialLevel(SceneIndex::LEVEL_TUTORIAL_1);
    ASSERT_TRUE(app.RunUntil([] { return Entered(SceneIndex::LEVEL_TUTORIAL_1); }));
    EXPECT_TRUE(game.GamePaused()) << "the card holds the game once the field is ready";
    app.Seconds(1);
    EXPECT_TRUE(game.GamePaused());
    test::UiDriver hand(app);
    hand.Click("Card/Ok");
    EXPECT_FALSE(game.GamePaused());

    // Stores the living squad first, so that there is something a death could wipe and a count to
    // compare after the retry.
    progress.GetSquad().SetSquadValues(*Squad::playerSquadInstance);
    const int saved = progress.GetSquad().Count();
    for (const Ref<Unit> &unit : Squad::playerSquadInstance->Units())
        unit->Death(true);
    hand.ClickWhenReady("DeathScreen/TryAgain");
    ASSERT_TRUE(app.RunUntil([] { return Entered(SceneIndex::LEVEL_TUTORIAL_1); }));
    EXPECT_FALSE(progress.GetSquad().IsEmpty());
    EXPECT_EQ(progress.GetSquad().Count(), saved);
    EXPECT_EQ(progress.Level().level, 3);
}

TEST(TrainingLevel, ALessonPaysItsPrizeOnlyTheFirstTimeItIsFinished) {
    for (const bool passed : {false, true}) {
        SCOPED_TRACE(passed);
        Training app;
        GameManager &game = *GameManager::Instance();
        PlayerProgress &progress = game.Progress();
        // With the third lesson already open, the second counts as finished, which is the case
        // that must pay nothing.
        if (passed)
            progress.Flags().avalaibleTutorialLevel = SceneIndex::LEVEL_TUTORIAL_3;
        game.LoadTutorialLevel(SceneIndex::LEVEL_TUTORIAL_2);
        ASSERT_TRUE(app.RunUntil([] { return Entered(SceneIndex::LEVEL_TUTORIAL_2); }));
        // Read before the prize is switched on, so the checks compare what was gained: 150 silver
        // and 200 experience the first time, nothing after that.
        const float silver = progress.Score().silver.Value();
        const float experience = progress.Score().expirience.Value();
        // What the step at the exit does.
        Node *prize = Scene::Get().Root().FindDescendant("Prize");
        ASSERT_NE(prize, nullptr);
        prize->SetActive(true);
        app.Frames(2);
        EXPECT_EQ(progress.Score().silver.Value() - silver, passed ? 0 : 150);
        EXPECT_EQ(progress.Score().expirience.Value() - experience, passed ? 0 : 200);
    }
}

TEST(TrainingLevel, OnlyADeathInTheCampaignLosesTheSavedSquadAndLevel) {
    for (const bool campaign : {false, true}) {
        test::GameStage app;
        GameManager &game = *GameManager::Instance();
        if (campaign)
            game.LoadNextLevel();
        else
            game.LoadTestingLevel(SceneIndex::TESTING_LEVEL);
        const SceneIndex scene = campaign ? SceneIndex::LEVEL : SceneIndex::TESTING_LEVEL;
        // Waits for the squad as well as the scene, because the lines below dereference
        // playerSquadInstance.
        ASSERT_TRUE(app.RunUntil([&] {
            return GameManager::ActiveScene() == scene && !game.GamePaused() &&
                   Squad::playerSquadInstance;
        }));
        PlayerProgress &progress = game.Progress();
        progress.GetSquad().SetSquadValues(*Squad::playerSquadInstance);
        // Set to 2 so that the outcomes differ: the campaign death resets it to 0 and the test
        // level leaves it at 2.
        progress.Level().level = 2;
        for (const Ref<Unit> &unit : Squad::playerSquadInstance->Units())
            unit->Death(true);
        app.Frames();
        EXPECT_EQ(progress.GetSquad().IsEmpty(), campaign);
        EXPECT_EQ(progress.Level().level, campaign ? 0 : 2);
    }
}

TEST(MarketHelps, EachVisitShowsTheNextUnseenHelpAndTheSeventhNone) {
    // One stage serves all seven visits, since the helps already seen must be remembered from one
    // visit to the next.
    test::GameStage app;
    std::vector<std::string> shown;
    for (int visit = 0; visit < 7; ++visit) {
        Scene::Get().Load(static_cast<int>(SceneIndex::MARKET));
        app.Seconds(2.2F);
        // Joins the names of all helps found open. Two at once would give something like
        // "HelpOverview+HelpMarket" and fail the comparison at the end.
        std::string open;
        for (const char *help : {"HelpOverview", "HelpMarket", "HelpHospital", "HelpStudies",
                                 "HelpTraining", "HelpExchange"})
            if (Scene::Get().Find(help))
                open += open.empty() ? help : std::string("+") + help;
        shown.push_back(open.empty() ? "none" : open);
        test::UiDriver(app).CloseMarketHelp();
        EXPECT_FALSE(!open.empty() && Scene::Get().Find(open));
    }
    EXPECT_THAT(shown, testing::ElementsAre("HelpOverview", "HelpMarket", "HelpHospital",
                                            "HelpStudies", "HelpTraining", "HelpExchange", "none"));
}

} // namespace
} // namespace lochos
