/*
 * Plays the three training lessons through the real interface. A Trainee follows Orders, a list of
 * pairs that holds, for a card's key, what to do while that card's task stands; YardOrders,
 * FieldOrders and LandOrders make the usual ones. The tests bend these with Instead and First,
 * hang checks on onCard, or stop early through until. Checks inside such callbacks run only if
 * their card comes, so the tests that use them also keep a flag or a count to prove that they ran.
 */
#include "battle/layers.h"
#include "battle/skills/arrows_valley.h"
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "content/tutorial/training_levels.h"
#include "data/progress/player_progress.h"
#include "data/text/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "level/flow/game_manager.h"
#include "level/tutorial/hint_pointer.h"
#include "level/tutorial/trigger_actions.h"
#include "level/tutorial/tutorial_panel.h"
#include "screens/inventory/drag_kinds.h"
#include "support/commander.h"
#include "support/level_driver.h"
#include "support/whole_game.h"
#include "ui/dialogs/game_tips_panel.h"
#include "ui/dialogs/tips_panel.h"

#include "play/players/trainee.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using enum FormationStats::Formations;

// Read from the live progress on each call, so a check made after a lesson or a market visit sees
// what was just changed.
const DSFlags &Flags() { return GameManager::Instance()->Progress().Flags(); }

// Expects the market to be open with nothing over its buttons; the first button of the dialog
// confirms the leaving.
void LeaveTheMarket(WholeGame &game) {
    game.ui.Click("ToMainMenu");
    game.ui.ClickWhenReady("DialogButton1");
    game.WaitForScene(SceneIndex::MAIN_MENU);
}

/// From the start of the game straight into that training level, as its button in the main menu
/// does.
void StartTraining(WholeGame &game, SceneIndex level) {
    game.BootToMainMenu();
    GameManager::Instance()->LoadTutorialLevel(level);
    game.WaitForScene(level);
}

/// Puts `action` in place of what the orders do for `key`.
void Instead(Orders &orders, std::string_view key, std::function<void()> action) {
    // The orders are searched by the card's key. A missing key fails the test, but ASSERT returns
    // just from this function, so the caller goes on with its orders as they were.
    const auto entry = std::ranges::find(orders, key, &Orders::value_type::first);
    ASSERT_NE(entry, orders.end()) << key;
    entry->second = std::move(action);
}

/// Runs `action` once, on the first bout of the order, before what it does as a rule.
void First(Orders &orders, std::string_view key, std::function<void()> action) {
    const auto entry = std::ranges::find(orders, key, &Orders::value_type::first);
    ASSERT_NE(entry, orders.end()) << key;
    // The old action is copied into the new one before the assignment replaces it. The flag lives
    // in the closure, hence mutable: exchange gives false on the first bout and true from then on,
    // so the extra action runs once and the rule on every bout.
    entry->second = [rule = entry->second, action = std::move(action), done = false]() mutable {
        if (!std::exchange(done, true))
            action();
        rule();
    };
}

TEST(Training, EveryPictureOnTheCardsExists) {
    WholeGame game;
    game.BootToMainMenu();
    int pictured = 0;
    for (const SceneDefinition &scene :
         {TrainingYardScene(), TrainingFieldScene(), TrainingLandScene()}) {
        // Asleep, as a scene is until it is shown.
        Node &root = Node::Create(scene.name);
        root.SetActive(false);
        scene.build(root);
        // The root is inactive, and what hangs under it counts as inactive too, so the search has
        // to take in sleeping nodes.
        const auto &panel = *root.GetInChildren<TutorialPanel>(Node::Search::All);
        for (const TutorialPanel::TriggerTip &step : panel.triggerTips) {
            if (!step.tip || !step.tip->animatedImageOriginal)
                continue;
            SCOPED_TRACE(step.tip->tipText);
            ++pictured;
            // Hung under the root, so that destroying the root clears the pictures too before the
            // next lesson is built.
            Node &pictures = step.tip->animatedImageOriginal.Instantiate(&root);
            for (const Image *image : pictures.GetAllInChildren<Image>(Node::Search::All))
                EXPECT_TRUE(image->GetSprite()) << "a blank " << image->GetNode().Name();
        }
        root.DestroyImmediate();
    }
    // Guards against an empty pass: were the tips no longer found, the loops would check nothing
    // and succeed.
    EXPECT_GT(pictured, 60);
}

/// Whether a picture on the screen has at least nine tenths of a pixel of its own for each pixel
/// that it covers across, and does not blur.
testing::AssertionResult Sharp(const Image &picture) {
    // The picture must have a sprite. Only the width is judged: both corners of the box are taken
    // to the screen, and their distance across is set against the sprite's pixels. A picture that
    // covers 100 pixels needs at least 90 of its own.
    const float own = picture.GetSprite().Pixels().x;
    const Rect box = picture.GetRect().WorldRect();
    const Camera &camera = *Camera::Main();
    const float covered =
        camera.WorldToScreenPoint(box.max).x - camera.WorldToScreenPoint(box.min).x;
    if (own >= 0.9F * covered)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << picture.GetSprite().Key() << " has " << own
                                       << " pixels across for " << covered << " on the screen";
}

TEST(Training, TheCardOfTheGoldDotShowsTheDotAsTheMinimapDrawsItAndSharp) {
    WholeGame game;
    StartTraining(game, SceneIndex::LEVEL_TUTORIAL_1);
    Trainee t(game);
    bool seen = false;
    t.onCard = [&](const std::string &text) {
        // The callback gets the text as it is shown, so the key goes through Localization before
        // the two are compared.
        if (text != Localization::GetString("tutorial_tip_lvl1_open_minimap"))
            return;
        seen = true;
        game.Frames(2);
        const GameTipsPanel &card = *Scene::Get().FindComponent<TutorialPanel>()->tipsPanel;
        const Node *figure = card.tipsImagePlace->GetNode().FindDescendant("Figure");
        ASSERT_NE(figure, nullptr);
        const Image &picture = figure->Require<Image>();
        const SpriteRenderer *dot = nullptr;
        // Both the node's name and the sprite's key must match. With several matches the last one
        // found is used.
        for (const SpriteRenderer *mark : Scene::Get().FindComponents<SpriteRenderer>())
            if (mark->GetNode().Name() == "MinimapMark" &&
                mark->GetSprite().Key() == "markers/minimap_dot")
                dot = mark;
        ASSERT_NE(dot, nullptr) << "the dot of the mark that the card sends the squad to";

        // Its drawing is the dot's own, at the card's size: see tools/art.
        EXPECT_EQ(picture.GetColor(), dot->GetColor()) << "gold, as on the minimap";
        EXPECT_TRUE(Sharp(picture));
    };
    // The rest of the lesson is not needed, so the trainee stops once the card has been looked at.
    t.until = [&] { return seen; };
    t.Follow(YardOrders(t), SceneIndex::LEVEL_TUTORIAL_2);
    EXPECT_TRUE(seen);
}

/// The pictures of the training's pointers that show, each with where it stands on the screen, in
/// pixels, and the way it points.
std::vector<std::pair<Vec2, float>> ShownPointers() {
    // The place goes through the camera to pixels, while the rotation is passed on as the node has
    // it. Callers must therefore measure distances on the screen and not in the world.
    std::vector<std::pair<Vec2, float>> shown;
    const Camera &camera = *Camera::Main();
    for (const Image *image : UiDriver::Find("Hints").GetAllInChildren<Image>())
        if (image->GetNode().IsActiveInHierarchy())
            shown.emplace_back(camera.WorldToScreenPoint(image->GetNode().Position()),
                               image->GetNode().Rotation());
    return shown;
}

TEST(Training, WhileTheSkirmishersToBeAttackedAreOutOfViewAnArrowAtTheEdgePointsTheWay) {
    WholeGame game;
    StartTraining(game, SceneIndex::LEVEL_TUTORIAL_2);
    Trainee t(game);
    Orders field = FieldOrders(t);
    int pointed = 0;
    int seen = 0;
    const auto look = [&] {
        const Squad *foe = Trainee::Enemy("Skirmishers");
        ASSERT_NE(foe, nullptr);
        const Camera &camera = *Camera::Main();
        const Rect view = camera.WorldRect();
        // Whether a man stands in the view shrunk by that margin; a negative margin widens it.
        // With the view's right edge at 20, a lone man at 20.5 is in view by -1 but not by 1, and
        // then neither branch below checks anything. This band spares the test the moments when he
        // is just crossing the edge.
        const auto inView = [&](float by) {
            return std::ranges::any_of(foe->Units(), [&](const Ref<Unit> &man) {
                const Vec2 at = man->GetNode().Position();
                return at.x > view.min.x + by && at.x < view.max.x - by && at.y > view.min.y + by &&
                       at.y < view.max.y - by;
            });
        };
        const Vec2 middle = Screen::Size() / 2;
        // Taken on the screen from its middle, since the arrow is judged there too; the squad's
        // center may itself lie outside the screen.
        const float bearing = Bearing(middle, camera.WorldToScreenPoint(foe->CenterSquad()));
        // The ring and arrow at the shields lie on the ground, not among these.
        const std::vector<std::pair<Vec2, float>> shown = ShownPointers();
        if (!inView(-1)) {
            ++pointed;
            ASSERT_EQ(shown.size(), 1U) << "one arrow toward them";
            EXPECT_NEAR(DeltaAngle(shown[0].second, bearing), 0, 2) << "turned toward them";
            EXPECT_NEAR(DeltaAngle(Bearing(middle, shown[0].first), bearing), 0, 2)
                << "on the line from the middle of the screen to them";
            // In a window 720 pixels high the middle is at 360, so the arrow must stand more than
            // 180 pixels away from it.
            EXPECT_GT(Distance(middle, shown[0].first), middle.y / 2) << "out toward the edge";
        } else if (inView(1)) {
            ++seen;
            EXPECT_TRUE(shown.empty()) << "none once they are on the screen";
        }
    };
    const auto entry = std::ranges::find(field, "tutorial_tip_lvl2_take_shields_and_attack",
                                         &Orders::value_type::first);
    ASSERT_NE(entry, field.end());
    // First would look just once. Here the look comes before every bout of the order, to catch the
    // skirmishers both out of view and in it.
    entry->second = [look, rule = entry->second] {
        look();
        rule();
    };
    bool after = false;
    First(field, "tutorial_tip_lvl2_retreat_and_regroup", [&] {
        after = true;
        game.Frames(2);
        EXPECT_THAT(ShownPointers(), testing::IsEmpty()) << "no arrow to the beaten skirmishers";
    });
    t.until = [&] { return after; };
    t.Follow(field, SceneIndex::LEVEL_TUTORIAL_3);
    // Both branches of the look must have been taken, or the test would pass without having judged
    // one of them.
    EXPECT_GT(pointed, 0) << "the skirmishers were never out of view";
    EXPECT_GT(seen, 0) << "the skirmishers were never in view";
}

TEST(Training, AFirstStartTakesTheOfferAndFollowsEveryCardToTheMainMenu) {
    WholeGame game;
    AcceptTheOffer(game);
    Trainee trainee(game);

    // Every card of a level comes once.
    EXPECT_EQ(trainee.Follow(YardOrders(trainee), SceneIndex::LEVEL_TUTORIAL_2), 34);
    // Finishing the yard alone must already open the field.
    EXPECT_EQ(Flags().avalaibleTutorialLevel, SceneIndex::LEVEL_TUTORIAL_2);
    // Follow gives back the number of cards it met, so a card that is added, dropped or shown
    // twice changes these figures.
    EXPECT_EQ(trainee.Follow(FieldOrders(trainee), SceneIndex::LEVEL_TUTORIAL_3), 31);
    EXPECT_EQ(trainee.Follow(LandOrders(trainee), SceneIndex::MAIN_MENU), 17);
    EXPECT_TRUE(Flags().isTutorialCompleted.Flag());
    EXPECT_EQ(trainee.falls, 0) << "whoever does as the cards say comes through";
    const DSPlayerScore &score = GameManager::Instance()->Progress().Score();
    EXPECT_EQ(score.silver.Value(), 400) << "the lessons' prizes, for the first market";
    EXPECT_GE(score.expirience.Value(), 400);

    // Then the market's helps, one a visit and each once, closed by pointer as they come.
    using Help = DSFlags::MarketHelp;
    // Pointers to the flags' members, in the order in which the market gives its helps; the loops
    // below rely on that order.
    const std::array chain{&Help::needOverviewHelp,  &Help::needMarketPlaceHelp,
                           &Help::needHospitalHelp,  &Help::needStudiesHelp,
                           &Help::needTrainingwHelp, &Help::needDonateHelp};
    for (std::size_t visit = 0; visit < chain.size(); ++visit) {
        SCOPED_TRACE(visit);
        game.NewGameToMarket();
        // On visit 2, counted from 0, helps 0 to 2 have been given and 3 to 5 are still wanted.
        for (std::size_t help = 0; help < chain.size(); ++help)
            EXPECT_EQ(Flags().marketHelp.*chain[help], help > visit);
        EXPECT_FALSE(UiDriver::CanReach("Scrim"));
        LeaveTheMarket(game);
    }
}

TEST(Training, AWaywardTraineeIsNeverStuckAndADeathOffersTheLevelAgain) {
    WholeGame game;
    UiDriver &ui = game.ui;
    // A squad waits in the market while its commander goes back to training.
    game.BootToMainMenu();
    game.NewGameToMarket();
    LeaveTheMarket(game);
    // The fall further down must leave this saved squad alone, so the test first makes sure that
    // there is one.
    ASSERT_FALSE(GameManager::Instance()->Progress().GetSquad().IsEmpty());
    ui.Click("Training1");
    game.WaitForScene(SceneIndex::LEVEL_TUTORIAL_1);
    Trainee t(game);
    // Ahead of every order: through the yard and the gate, with a pause on the way.
    t.Read();
    // Out to the far mark and the gate and back to the start, twelve marches to a place with three
    // seconds after each, before any order is followed.
    for (const char *place : {"FarMark", "CampGate", "Start"})
        for (int bout = 0; bout < 12; ++bout) {
            t.MarchTo(place);
            game.Seconds(3);
        }
    ui.Click("PauseButton");
    ui.Click("PauseMenu/Resume");

    Orders yard = YardOrders(t);
    // Spears and shields dropped again just when they are needed.
    First(yard, "tutorial_tip_lvl1_reform_to_phalanx", [&] { t.Drop("Weapon"); });
    First(yard, "tutorial_tip_lvl1_reform_to_shields", [&] { t.Drop("Shield"); });
    Instead(yard, "tutorial_tip_lvl1_reform_to_shields", [&] {
        if (!Trainee::Wears(EquipmentStats::TypeOfEquipment::SHIELD)) {
            t.Equip("Shields", "shield_hoplon", "Shield");
            return;
        }
        t.OpenBag(false);
        t.Form(RISEDSHIELDS);
    });
    t.Follow(yard, SceneIndex::LEVEL_TUTORIAL_2);

    // In the field: straight to the pikemen, marking nobody, so that the men stand and fall; then,
    // with the level begun again, the pikemen first, who are the wrong squad at that time.
    Orders field = FieldOrders(t);
    int starts = 0;
    bool fallen = false;
    Instead(field, "tutorial_tip_lvl2_go_to_point_1", [&] {
        // The action counts its own bouts. On the first, starts is 0 and the squad goes to its
        // fall. On the second the count has risen to 2, so the pikemen are beaten before the
        // march. From the third on, just the march to the mark is left.
        if (starts++ == 0) {
            for (int bout = 0; bout < 200 && !UiDriver::CanReach("TryAgain"); ++bout) {
                t.Read();
                const Squad *pikes = Trainee::Enemy("Pikemen");
                // The player's squad may already be gone while the button to try again has not
                // come up yet.
                if (pikes && Squad::playerSquadInstance)
                    t.OrderTo(pikes->CenterSquad() - Vec2{0, 4.5F});
                // Running out of time is a usual outcome here and no failure, so the result is
                // dropped; the loop's condition looks for the button again.
                std::ignore = game.RunUntil([] { return UiDriver::CanReach("TryAgain"); }, 3);
            }
            ASSERT_TRUE(UiDriver::CanReach("TryAgain"));
            fallen = true;
            EXPECT_FALSE(GameManager::Instance()->Progress().GetSquad().IsEmpty())
                << "a fall in training leaves the saved squad alone";
            ui.Click("TryAgain");
            // The level begun again has the same scene index as the one just lost. The loading
            // screen has to be seen first, or the wait below could take the old scene for the new
            // one.
            ASSERT_TRUE(game.RunUntil(
                [] { return GameManager::ActiveScene() == SceneIndex::LOADING_SCREEN; }));
            game.WaitForScene(SceneIndex::LEVEL_TUTORIAL_2);
            return;
        }
        if (starts == 2) {
            for (int bout = 0; bout < 100; ++bout) {
                t.Read();
                const Squad *pikes = Trainee::Enemy("Pikemen");
                if (!pikes)
                    break;
                // The squad makes for a point 8 units below the pikemen. While more than 12 from
                // it, it is sent there; once nearer, it attacks.
                const Vec2 front = pikes->CenterSquad() - Vec2{0, 8};
                if (Distance(Trainee::Center(), front) > 12)
                    t.OrderTo(front);
                else
                    t.Beat("Pikemen");
                game.Seconds(3);
            }
            EXPECT_FALSE(Trainee::Enemy("Pikemen"));
        }
        t.MarchTo("FirstMark");
    });
    // Every pilum thrown at the empty field, before the pikemen are even in range.
    First(field, "tutorial_tip_lvl2_shoot_pikes", [&] {
        // The button can no longer be reached when nothing is left to throw, which ends the loop;
        // ten volleys are the limit should that not happen.
        for (int volley = 0; volley < 10 && UiDriver::CanReach("FirstConsumable"); ++volley) {
            t.Hand().Use("FirstConsumable", Trainee::Center() + Vec2{-15, -10});
            game.Seconds(9);
            t.Read();
        }
        EXPECT_FALSE(UiDriver::CanReach("FirstConsumable")) << "all thrown";
    });
    t.Follow(field, SceneIndex::LEVEL_TUTORIAL_3);
    EXPECT_TRUE(fallen);
}

TEST(Training, ACardOnTheRowAtTheTopPointsAtTheIconItNames) {
    struct Case {
        SceneIndex level;
        std::string_view card, icon;
    };
    // Both the level and the card's text must match, so the first lesson can meet one case and the
    // third lesson two, which are the counts expected at the end.
    const Case cases[] = {
        {SceneIndex::LEVEL_TUTORIAL_1, "tutorial_tip_lvl1_open_squad_modifyer_stats",
         "FormationProperty"},
        {SceneIndex::LEVEL_TUTORIAL_3, "tutorial_tip_lvl3_terrain_base", "TerrainProperty"},
        {SceneIndex::LEVEL_TUTORIAL_3, "tutorial_tip_lvl3_weight_base", "LoadProperty"},
    };
    for (const SceneIndex level : {SceneIndex::LEVEL_TUTORIAL_1, SceneIndex::LEVEL_TUTORIAL_3}) {
        // A game of its own for each lesson, so that the second starts from the main menu
        // untouched by the first.
        WholeGame game;
        StartTraining(game, level);
        Trainee t(game);
        int seen = 0;
        t.onCard = [&](const std::string &text) {
            for (const Case &c : cases) {
                if (c.level != level || text != Localization::GetString(c.card))
                    continue;
                SCOPED_TRACE(c.card);
                ++seen;
                game.Frames(2);
                const Node *icon = nullptr;
                for (const Node *node : UiDriver::Find("Properties").Children())
                    if (!icon && node->IsActive() && node->Name() == c.icon)
                        icon = node;
                ASSERT_NE(icon, nullptr);
                const Rect box = icon->Require<UiRect>().WorldRect();
                std::vector<Vec2> tips;
                for (const HintPointer *pointer : Scene::Get().FindComponents<HintPointer>())
                    if (pointer->GetNode().IsActiveInHierarchy())
                        tips.push_back(pointer->GetNode().Position());
                // Exactly one pointer may show; with two, the card would not make clear which icon
                // it names.
                ASSERT_EQ(tips.size(), 1U);
                // The pointer's position must lie on the icon's box, halfway across it and on its
                // min.y edge.
                EXPECT_NEAR(tips[0].x, (box.min.x + box.max.x) / 2, 0.01F);
                EXPECT_NEAR(tips[0].y, box.min.y, 0.01F);
            }
        };
        t.Follow(level == SceneIndex::LEVEL_TUTORIAL_1 ? YardOrders(t) : LandOrders(t),
                 level == SceneIndex::LEVEL_TUTORIAL_1 ? SceneIndex::LEVEL_TUTORIAL_2
                                                       : SceneIndex::MAIN_MENU);
        EXPECT_EQ(seen, level == SceneIndex::LEVEL_TUTORIAL_1 ? 1 : 2);
    }
}

TEST(Training, APressOnTheRimOfTheExitsDotOnTheMinimapLeadsPastTheStakesAndOutOfTheArrows) {
    WholeGame game;
    StartTraining(game, SceneIndex::LEVEL_TUTORIAL_1);
    Trainee t(game);
    Orders yard = YardOrders(t);
    bool pressed = false;
    First(yard, "tutorial_tip_lvl1_go_level_exit", [&] {
        pressed = true;
        // The dot is some 13 units across: this is its rim on the squad's side.
        game.ui.ClickAt(MinimapPointOf(Trainee::Spot("Exit") - Vec2{0, 6.5F}));
        // What is lost while no arrows are in the air, the stakes took.
        const auto volleys = [] {
            // A trap that holds an instance counts as having a volley in the air.
            return std::ranges::any_of(
                Scene::Get().FindComponents<SpawnOnTriggerStay>(),
                [](const SpawnOnTriggerStay *trap) { return trap->instance; });
        };
        float toStakes = 0;
        // Runs at most 600 steps of a tenth of a second, a minute in all, or until the next card
        // opens. Health is compared step by step, so that a step that ends under a volley can be
        // left out of the sum.
        for (int step = 0; step < 600 && !Trainee::CardOpen(); ++step) {
            const float health = Squad::playerSquadInstance->SquadHealth();
            game.Seconds(0.1F);
            if (!volleys())
                toStakes += health - Squad::playerSquadInstance->SquadHealth();
        }
        // A card must be open before its text is read; the text then tells the closing card from
        // any other.
        ASSERT_TRUE(Trainee::CardOpen());
        EXPECT_EQ(Scene::Get().FindComponent<TutorialPanel>()->tipsPanel->tipsText->Text(),
                  Localization::GetString("tutorial_tip_lvl1_congratulations"))
            << "the squad stops short of the end";
        EXPECT_EQ(toStakes, 0) << "the way runs past the stakes";
        const Node &archers = *Scene::Get().Root().FindDescendant("Archers");
        const Vec2 reach = archers.Require<BoxCollider>().Box().Size() / 2;
        const Vec2 off = Trainee::Center() - archers.Position();
        // The archers' box is widened by 6 units on each side, and being beyond it on one axis is
        // enough. With a half width of 10, a squad 17 to the side is clear however near it stands
        // in y.
        EXPECT_FALSE(std::abs(off.x) < reach.x + 6 && std::abs(off.y) < reach.y + 6)
            << "the squad stops out of the archers' shot";
    });
    t.Follow(yard, SceneIndex::LEVEL_TUTORIAL_2);
    EXPECT_TRUE(pressed);
}

TEST(Training, LeavingALessonSpeaksOfTheCampaignOnlyWhenThereIsOne) {
    for (const bool campaign : {false, true}) {
        SCOPED_TRACE(campaign);
        WholeGame game;
        // Two ways into the same first lesson: from the menu with a squad waiting in the market,
        // or through the offer of a first start, with no campaign behind it.
        if (campaign) {
            game.BootToMainMenu();
            game.NewGameToMarket();
            LeaveTheMarket(game);
            game.ui.Click("Training1");
            game.WaitForScene(SceneIndex::LEVEL_TUTORIAL_1);
        } else {
            AcceptTheOffer(game);
        }
        // The first card is read before the pause button behind it is clicked.
        Trainee(game).Read();
        game.ui.Click("PauseButton");
        game.ui.Click("PauseMenu/MainMenu");
        const char *said = campaign ? "quit_to_main_menu_assert" : "quit_training_assert";
        EXPECT_THAT(UiDriver::VisibleTexts(), testing::Contains(Localization::GetString(said)));
        game.ui.Click("DialogButton1");
        game.WaitForScene(SceneIndex::MAIN_MENU);
    }
}

TEST(Training, ALessonLoadedBehindAHiddenWindowOpensOnItsFirstCardOnceTheWindowIsBack) {
    for (const float hidden : {0.5F, 3.0F}) {
        SCOPED_TRACE(hidden);
        WholeGame game;
        game.BootToMainMenu();
        game.ui.Click("Training1");
        // Minimized right after the click, so that the loading itself runs behind the hidden
        // window.
        Window::Get().SetMinimized(true);
        ASSERT_TRUE(game.RunUntil(
            [] { return GameManager::ActiveScene() == SceneIndex::LEVEL_TUTORIAL_1; }));
        // The lesson's scene is active by now; the window stays hidden for this much longer.
        game.Seconds(hidden);
        Window::Get().SetMinimized(false);
        game.Seconds(1);
        // One second after the window is back, the overlay must be gone and the card's button must
        // answer to a click.
        EXPECT_FALSE(UiDriver::CanReach("GenerationOverlay"));
        EXPECT_TRUE(UiDriver::CanReach("TutorialPanel/Card/Buttons/Ok"));
    }
}

} // namespace
} // namespace lochos::test
