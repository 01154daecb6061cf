#include "battle/layers.h"
#include "battle/skills/arrows_valley.h"
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "data/text/localization.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "level/flow/game_manager.h"
#include "level/tutorial/trigger_actions.h"
#include "level/tutorial/tutorial_panel.h"
#include "screens/inventory/drag_kinds.h"
#include "support/commander.h"
#include "support/level_driver.h"
#include "support/whole_game.h"
#include "ui/dialogs/tips_panel.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using enum FormationStats::Formations;

/// What a trainee does for one order of the cards, by the order's text key. Each call is one bout
/// of a few seconds; it is called again for as long as the order stands.
using Orders = std::vector<std::pair<std::string_view, std::function<void()>>>;

/// Goes through a training level by pointer, doing what the current order on the screen says.
class Trainee {
public:
    explicit Trainee(WholeGame &game) : _game(game), _hand(game) {}

    static bool CardOpen() {
        const auto *panel = Scene::Get().FindComponent<TutorialPanel>();
        return panel && panel->IsShown();
    }

    /// Closes the cards that come one after another, and says how many there were.
    int Read() {
        int cards = 0;
        while (_game.RunUntil(CardOpen, 2)) {
            _game.ui.Click("TutorialPanel/Ok");
            _game.Frames(2);
            ++cards;
        }
        return cards;
    }

    /// Follows the orders until the level is left for `next`, and says how many cards it read.
    int Follow(const Orders &orders, SceneIndex next) {
        const SceneIndex level = GameManager::ActiveScene();
        const auto gone = [level] { return GameManager::ActiveScene() != level; };
        int cards = 0;
        for (int bout = 0; bout < 600 && !gone(); ++bout) {
            cards += Read();
            if (gone())
                continue;
            if (!Squad::playerSquadInstance) {
                // Fallen: the level is offered again.
                _game.ui.ClickWhenReady("TryAgain");
                if (!_game.RunUntil([&] { return gone(); }))
                    throw std::runtime_error("Try again led nowhere");
                _game.WaitForScene(level);
                ++falls;
                continue;
            }
            const Node *shown = Scene::Get().Find("CurrentOrder");
            if (gone() || !shown || !shown->IsActiveInHierarchy())
                continue;
            const std::string order = UiDriver::TextOf("CurrentOrder");
            const auto known = std::ranges::find_if(orders, [&](const auto &entry) {
                return order.find(Localization::GetString(entry.first)) != std::string::npos;
            });
            if (known == orders.end())
                throw std::runtime_error("The trainee cannot follow the order: " + order);
            known->second();
            std::ignore = _game.RunUntil([&] { return CardOpen() || gone(); }, 3);
        }
        if (!gone()) {
            Node *shown = Scene::Get().Find("CurrentOrder");
            int strays = 0;
            for (const Unit *unit : Scene::Get().FindComponents<Unit>())
                strays += unit->GetNode().GetLayer() == Layers::NEUTRAL;
            const Squad *squad = Squad::playerSquadInstance;
            throw std::runtime_error(fmt::format("Still in the level, with {} strays about, {} "
                                                 "men, {} in a fight, and the order: {}",
                                                 strays, squad ? squad->UnitCount() : 0,
                                                 squad && squad->InFight() ? "" : "not",
                                                 shown ? UiDriver::TextOf(*shown) : std::string()));
        }
        _game.WaitForScene(next);
        return cards;
    }

    /// Presses the spot if it is in view, else on the minimap, and before the minimap is shown the
    /// ground on the way to it.
    void OrderTo(Vec2 spot) {
        const Camera &camera = *Camera::Main();
        const Node *there = Canvas::HitTest(camera.WorldToScreenPoint(spot));
        if ((!there || there->Name() != "PlaySurface") && UiDriver::CanReach("Minimap")) {
            _game.ui.ClickAt(MinimapPointOf(spot));
            return;
        }
        const Vec2 middle = Screen::Size() / 2;
        const Vec2 offset = camera.WorldToScreenPoint(spot) - middle;
        Vec2 point = middle + offset;
        for (float share = 1; share > 0.05F; share *= 0.8F) {
            point = middle + offset * std::min(share, 0.7F * middle.y / offset.Length());
            const Node *hit = Canvas::HitTest(point);
            if (hit && hit->Name() == "PlaySurface")
                break;
        }
        _game.ui.ClickAt(point);
    }
    void MarchTo(std::string_view marker) { OrderTo(Spot(marker)); }

    void OpenBag(bool open) {
        if (UiDriver::CanReach("BagWindow") != open)
            _game.ui.Click("Bag");
    }
    /// Walks up to a heap that the level laid at a marker, and drags it onto a worn slot.
    void Equip(std::string_view marker, std::string_view piece, const char *slot) {
        OpenBag(true);
        if (DragEquipment *heap = OnGround(piece))
            _game.ui.Drag(*heap, slot);
        else
            MarchTo(marker);
    }
    /// Puts a worn piece back on the ground.
    void Drop(const char *slot) {
        OpenBag(true);
        _game.ui.Drag(slot, "Loot");
    }

    void Form(FormationStats::Formations formation) {
        if (Squad::playerSquadInstance->CurrentFormation() != formation)
            _hand.Form(formation);
    }
    /// In a phalanx, presses where the squad stands and drags towards the enemy squad, to face it.
    void Face(std::string_view marker) {
        const Squad *enemy = Enemy(marker);
        const Squad &own = *Squad::playerSquadInstance;
        if (!enemy || own.CurrentFormation() != FormationStats::Formations::PHALANX)
            return;
        const Vec2 center = Center();
        const float bearing = Bearing(center, enemy->CenterSquad());
        if (std::abs(DeltaAngle(own.PositionsTransform().Rotation(), bearing)) < 20)
            return;
        const Camera &camera = *Camera::Main();
        _game.ui.DragBetween(camera.WorldToScreenPoint(center),
                             camera.WorldToScreenPoint(center + DirectionOf(bearing) * 4));
    }
    /// Presses on a man of the squad where the ground shows, not its panel, to mark those around
    /// him and close in; or marches towards the squad while it is out of view.
    void Beat(std::string_view marker) {
        Squad *enemy = Enemy(marker);
        if (!enemy)
            return;
        std::vector<Ref<Unit>> men = enemy->Units();
        std::ranges::sort(men, {}, [](const Ref<Unit> &man) {
            return Distance(man->GetNode().Position(), Center());
        });
        for (const Ref<Unit> &man : men) {
            const Vec2 point = Camera::Main()->WorldToScreenPoint(man->GetNode().Position());
            const Node *hit = Canvas::HitTest(point);
            if (hit && hit->Name() == "PlaySurface") {
                _game.ui.ClickAt(point);
                return;
            }
        }
        OrderTo(enemy->CenterSquad());
    }
    void Use(const char *action, std::string_view marker) {
        if (Squad *enemy = Enemy(marker); enemy && UiDriver::CanReach(action))
            _hand.Use(action, enemy->CenterSquad());
    }
    /// Presses on the nearest stray soldier, to mark him and come up to him.
    void Recruit() {
        const Unit *nearest = nullptr;
        for (const Unit *unit : Scene::Get().FindComponents<Unit>())
            if (unit->GetNode().GetLayer() == Layers::NEUTRAL &&
                (!nearest || Distance(unit->GetNode().Position(), Center()) <
                                 Distance(nearest->GetNode().Position(), Center())))
                nearest = unit;
        if (nearest)
            OrderTo(nearest->GetNode().Position());
    }

    static Vec2 Center() { return Squad::playerSquadInstance->CenterSquad(); }
    static Vec2 Spot(std::string_view marker) {
        const Node *node = Scene::Get().Find(marker);
        if (!node)
            throw std::runtime_error("No marker " + std::string(marker));
        return node->Position();
    }
    static Squad *Enemy(std::string_view marker) {
        Node *node = Scene::Get().Find("Squad of " + std::string(marker));
        return node ? node->Get<Squad>() : nullptr;
    }
    static bool Wears(EquipmentStats::TypeOfEquipment slot) {
        return !Squad::playerSquadInstance->GetInventory().Worn(slot)->equipmentStats.empty;
    }
    static DragEquipment *OnGround(std::string_view piece) {
        if (!UiDriver::CanReach("Loot"))
            return nullptr;
        for (DragEquipment *item : UiDriver::Find("Loot").GetAllInChildren<DragEquipment>())
            if (Resources::NameOf(item->EquipStack().equipmentMainProperties.pathToPrefab) == piece)
                return item;
        return nullptr;
    }

    WholeGame &Game() { return _game; }
    /// How often the squad has fallen in Follow.
    int falls = 0;
    Commander &Hand() { return _hand; }

private:
    WholeGame &_game;
    Commander _hand;
};

Orders YardOrders(Trainee &t) {
    UiDriver &ui = t.Game().ui;
    return {
        {"tutorial_tip_lvl1_go_to_point", [&] { t.MarchTo("FirstMark"); }},
        {"tutorial_tip_lvl1_open_minimap",
         [&] { ui.ClickAt(MinimapPointOf(Trainee::Spot("FarMark"))); }},
        {"tutorial_tip_lvl1_open_inventory", [&] { t.OpenBag(true); }},
        {"tutorial_tip_lvl1_take_a_spears", [&] { t.Equip("Spears", "weapon_doru", "Weapon"); }},
        {"tutorial_tip_lvl1_close_inventory", [&] { t.OpenBag(false); }},
        {"tutorial_tip_lvl1_reform_to_phalanx",
         [&] {
             // A phalanx needs spears, as a card has said.
             if (!Squad::playerSquadInstance->GetInventory()
                      .Weapon()
                      ->equipmentStats.canReformToFhalanx)
                 t.Equip("Spears", "weapon_doru", "Weapon");
             else
                 t.Form(PHALANX);
         }},
        {"tutorial_tip_lvl1_take_a_shields",
         [&] {
             t.Form(RANKS);
             t.Equip("Shields", "shield_hoplon", "Shield");
         }},
        {"tutorial_tip_lvl1_reform_to_shields",
         [&] {
             t.OpenBag(false);
             t.Form(RISEDSHIELDS);
         }},
        {"tutorial_tip_lvl1_open_squad_modifyer_stats", [&] { ui.Click("FormationProperty"); }},
        {"tutorial_tip_lvl1_read_modifyer_panel", [&] { ui.Click(*TipsPanel::Instance()); }},
        {"tutorial_tip_lvl1_go_to_camp_exit", [&] { t.MarchTo("CampGate"); }},
        {"tutorial_tip_lvl1_go_level_exit",
         [&] {
             // Under the archers' arrows, with shields raised.
             t.Form(RISEDSHIELDS);
             t.MarchTo("Exit");
         }},
    };
}

Orders FieldOrders(Trainee &t) {
    UiDriver &ui = t.Game().ui;
    return {
        {"tutorial_tip_lvl2_go_to_point_1", [&] { t.MarchTo("FirstMark"); }},
        {"tutorial_tip_lvl2_open_squad_main_info_panels", [&] { ui.Click("PanelsButton"); }},
        {"tutorial_tip_lvl2_destroy_marked_enemy", [&] { t.Beat("Rabble"); }},
        {"tutorial_tip_lvl2_go_to_point_after_fight", [&] { t.MarchTo("AfterFight"); }},
        {"tutorial_tip_lvl2_look_to_enemy_end_regroup_to_phalanx",
         [&] {
             t.Form(PHALANX);
             t.Face("Rush");
         }},
        {"tutorial_tip_lvl2_destroy_enemy_on_path",
         [&] {
             // The phalanx faces them and lets them come, from however far they were sent.
             t.Form(PHALANX);
             t.Face("Rush");
         }},
        {"tutorial_tip_lvl2_go_to_point_2",
         [&] {
             t.Form(RANKS);
             t.MarchTo("SecondMark");
         }},
        {"tutorial_tip_lvl2_take_shields_and_attack",
         [&] {
             if (!Trainee::Wears(EquipmentStats::TypeOfEquipment::SHIELD)) {
                 t.Equip("Shields", "shield_hoplon", "Shield");
             } else {
                 t.OpenBag(false);
                 t.Beat("Skirmishers");
             }
         }},
        {"tutorial_tip_lvl2_retreat_and_regroup", [&] { t.MarchTo("Regroup"); }},
        {"tutorial_tip_lvl2_go_to_point_3", [&] { t.MarchTo("ThirdMark"); }},
        {"tutorial_tip_lvl2_shoot_pikes", [&] { t.Use("FirstConsumable", "Pikemen"); }},
        {"tutorial_tip_lvl2_charge_pikes",
         [&] {
             // Round to their flank, face it, and charge.
             const Squad *pikes = Trainee::Enemy("Pikemen");
             if (!pikes)
                 return;
             const Vec2 flank = pikes->CenterSquad() + Vec2{13, 0};
             if (Distance(Trainee::Center(), flank) > 4)
                 t.OrderTo(flank + Vec2{0, 6});
             else
                 t.Use("FirstSkill", "Pikemen");
             t.Beat("Pikemen");
         }},
        {"tutorial_tip_lvl2_take_units", [&] { t.Recruit(); }},
        {"tutorial_tip_lvl2_go_to_point_exit", [&] { t.MarchTo("Exit"); }},
    };
}

Orders LandOrders(Trainee &t) {
    return {
        {"tutorial_tip_lvl3_go_to_road", [&] { t.MarchTo("RoadMark"); }},
        {"tutorial_tip_lvl3_take_heavy_equipment",
         [&] {
             if (!Trainee::Wears(EquipmentStats::TypeOfEquipment::BODY))
                 t.Equip("Armour", "body_anatomic_armour", "Body");
             else
                 t.Equip("Armour", "helmet_corinthian_close", "Helmet");
         }},
        {"tutorial_tip_lvl3_go_to_enemy_1",
         [&] {
             t.OpenBag(false);
             t.MarchTo("EnemyMark");
         }},
        {"tutorial_tip_lvl3_destroy_enemy", [&] { t.Beat("Enemy"); }},
        {"tutorial_tip_lvl3_take_units", [&] { t.Recruit(); }},
        {"tutorial_tip_lvl3_go_to_forest", [&] { t.MarchTo("ForestEdge"); }},
        {"tutorial_tip_lvl3_go_to_forest_enemy", [&] { t.Beat("ForestEnemy"); }},
        {"tutorial_tip_lvl3_go_to_exit", [&] { t.MarchTo("Exit"); }},
    };
}

void AcceptTheOffer(WholeGame &game) {
    game.BootToMainMenu();
    game.ui.Click("NewGame");
    game.ui.ClickWhenReady("DialogButton1");
    game.WaitForScene(SceneIndex::LEVEL_TUTORIAL_1);
}

const DSFlags &Flags() { return GameManager::Instance()->Progress().Flags(); }

void LeaveTheMarket(WholeGame &game) {
    game.ui.Click("ToMainMenu");
    game.ui.ClickWhenReady("DialogButton1");
    game.WaitForScene(SceneIndex::MAIN_MENU);
}

/// Puts `action` in place of what the orders do for `key`.
void Instead(Orders &orders, std::string_view key, std::function<void()> action) {
    const auto entry = std::ranges::find(orders, key, &Orders::value_type::first);
    ASSERT_NE(entry, orders.end()) << key;
    entry->second = std::move(action);
}

/// Runs `action` once, on the first bout of the order, before what it does as a rule.
void First(Orders &orders, std::string_view key, std::function<void()> action) {
    const auto entry = std::ranges::find(orders, key, &Orders::value_type::first);
    ASSERT_NE(entry, orders.end()) << key;
    entry->second = [rule = entry->second, action = std::move(action), done = false]() mutable {
        if (!std::exchange(done, true))
            action();
        rule();
    };
}

TEST(Training, AFirstStartTakesTheOfferAndFollowsEveryCardToTheMainMenu) {
    WholeGame game;
    AcceptTheOffer(game);
    Trainee trainee(game);

    // Every card of a level comes once.
    EXPECT_EQ(trainee.Follow(YardOrders(trainee), SceneIndex::LEVEL_TUTORIAL_2), 34);
    EXPECT_EQ(Flags().avalaibleTutorialLevel, SceneIndex::LEVEL_TUTORIAL_2);
    EXPECT_EQ(trainee.Follow(FieldOrders(trainee), SceneIndex::LEVEL_TUTORIAL_3), 31);
    EXPECT_EQ(trainee.Follow(LandOrders(trainee), SceneIndex::MAIN_MENU), 17);
    EXPECT_TRUE(Flags().isTutorialCompleted.Flag());
    EXPECT_EQ(trainee.falls, 0) << "whoever does as the cards say comes through";

    // Then the market's helps, one a visit and each once, closed by pointer as they come.
    using Help = DSFlags::MarketHelp;
    const std::array chain{&Help::needOverviewHelp,  &Help::needMarketPlaceHelp,
                           &Help::needHospitalHelp,  &Help::needStudiesHelp,
                           &Help::needTrainingwHelp, &Help::needDonateHelp};
    for (std::size_t visit = 0; visit < chain.size(); ++visit) {
        SCOPED_TRACE(visit);
        game.NewGameToMarket();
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
    ASSERT_FALSE(GameManager::Instance()->Progress().GetSquad().IsEmpty());
    ui.Click("Training1");
    game.WaitForScene(SceneIndex::LEVEL_TUTORIAL_1);
    Trainee t(game);
    // Ahead of every order: through the yard and the gate, with a pause on the way.
    t.Read();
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
        if (starts++ == 0) {
            for (int bout = 0; bout < 200 && !UiDriver::CanReach("TryAgain"); ++bout) {
                t.Read();
                const Squad *pikes = Trainee::Enemy("Pikemen");
                if (pikes && Squad::playerSquadInstance)
                    t.OrderTo(pikes->CenterSquad() - Vec2{0, 4.5F});
                std::ignore = game.RunUntil([] { return UiDriver::CanReach("TryAgain"); }, 3);
            }
            ASSERT_TRUE(UiDriver::CanReach("TryAgain"));
            fallen = true;
            EXPECT_FALSE(GameManager::Instance()->Progress().GetSquad().IsEmpty())
                << "a fall in training leaves the saved squad alone";
            ui.Click("TryAgain");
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

TEST(Training, ALessonLoadedBehindAHiddenWindowOpensOnItsFirstCardOnceTheWindowIsBack) {
    for (const float hidden : {0.5F, 3.0F}) {
        SCOPED_TRACE(hidden);
        WholeGame game;
        game.BootToMainMenu();
        game.ui.Click("Training1");
        Window::Get().SetMinimized(true);
        ASSERT_TRUE(game.RunUntil(
            [] { return GameManager::ActiveScene() == SceneIndex::LEVEL_TUTORIAL_1; }));
        game.Seconds(hidden);
        Window::Get().SetMinimized(false);
        game.Seconds(1);
        EXPECT_FALSE(UiDriver::CanReach("GenerationOverlay"));
        EXPECT_TRUE(UiDriver::CanReach("TutorialPanel/Card/Buttons/Ok"));
    }
}

} // namespace
} // namespace lochos::test
