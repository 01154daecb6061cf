#include "battle/orders/squad_mask.h"
#include "battle/squad/squad.h"
#include "battle/squad/unit_position.h"
#include "battle/stats/terrain_modifier.h"
#include "battle/unit/unit.h"
#include "content/battle/battle_content.h"
#include "data/text/localized_strings.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/world_text.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"
#include "support/commander.h"
#include "support/level_driver.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/effects/pop_up_text_controller.h"
#include "ui/hud/formation_button.h"
#include "ui/hud/skill_button.h"
#include "ui/hud/squad_cerrent_prop.h"
#include "ui/hud/squad_info_panel.h"
#include "ui/hud/squad_plate_placer.h"
#include "ui/hud/squad_views.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace lochos {
namespace {

using enum FormationStats::Formations;
using test::Commander;
using test::UiDriver;
using testing::Contains;
using testing::IsEmpty;

GameManager &Game() { return *GameManager::Instance(); }
Squad &Player() { return *Squad::playerSquadInstance; }
Vec2 Ahead() { return Player().CenterSquad() + Player().Direction() * 9; }
SquadInfoPanel &PanelOf(const Squad &squad) {
    return *squad.GetNode().GetInChildren<SquadInfoPanel>();
}

/// A level without enemies.
struct Field : test::WholeGame {
    explicit Field(const test::Loadout &loadout = {}, const char *language = "English") {
        BootToMainMenu(language);
        loadout.Issue();
        Game().LoadNextLevel();
        WaitForScene(SceneIndex::LEVEL);
        test::ClearEnemies();
    }

    void PressBack() {
        Input::Post(KeyInput{Key::Back});
        Frames(2);
    }

    Commander commander{*this};
};

TEST(HudTest, TheSwipeChoosesByItsAngleAndThenCoolsDown) {
    for (const auto &[angle, formation] :
         {std::pair{30.0F, PHALANX}, {30.5F, RANKS}, {180.0F, RANKS}, {-30.0F, RISEDSHIELDS}})
        EXPECT_EQ(FormationButton::GetFormation(angle), formation) << angle;

    Field field({.skills = {"charge"}});
    // The camera moves on under the held button.
    field.commander.OrderTo(Ahead() + Player().Direction() * 30);
    const Vec2 button = UiDriver::PointOf("FormationButton");
    field.ui.Press(button);
    field.Seconds(8);
    field.ui.Release();
    EXPECT_EQ(Player().CurrentFormation(), RANKS);
    EXPECT_TRUE(FormationButton::Instance()->IsReady());

    ASSERT_TRUE(field.commander.Form(PHALANX));
    field.ui.Press(button);
    field.ui.MoveTo(Commander::CellOf(RANKS));
    EXPECT_THAT(UiDriver::VisibleTexts(),
                Contains(LocalizedStrings::toast_cant_use_because_of_cooldown()));
    EXPECT_FALSE(FormationButton::Instance()->ranksCell->IsActive());
    field.Seconds(3.5F);
    EXPECT_TRUE(FormationButton::Instance()->ranksCell->IsActive());
    field.ui.Release();
    EXPECT_EQ(Player().CurrentFormation(), RANKS);

    field.Seconds(3.5F);
    ASSERT_TRUE(field.commander.Use("FirstSkill", {}));
    field.ui.DragBetween(button, Commander::CellOf(PHALANX));
    EXPECT_EQ(Player().CurrentFormation(), RANKS);
}

TEST(HudTest, ACooldownRunsOnWhileTheHudIsHidden) {
    Field field({.skills = {"rally_ranks"}});
    const auto &skill = UiDriver::Find("FirstSkill").Require<SkillButton>();
    const FormationButton &formation = *FormationButton::Instance();
    ASSERT_TRUE(field.commander.Use("FirstSkill", {}));
    ASSERT_TRUE(field.commander.Form(PHALANX));

    // Longer than the phalanx cools down, and well short of the skill.
    Node &hud = UiDriver::Find("Hud");
    hud.SetActive(false);
    field.Seconds(4);
    hud.SetActive(true);
    field.Frames(2);
    EXPECT_TRUE(formation.IsReady());
    EXPECT_FALSE(skill.CanCast());
    EXPECT_NE(UiDriver::TextOf("FirstSkillCell/Cooldown"), "");

    // A change that the button did not make, as when new equipment forces one.
    hud.SetActive(false);
    Player().SetCurrentFormation(RANKS);
    field.Seconds(1);
    hud.SetActive(true);
    field.Frames(2);
    EXPECT_FALSE(formation.IsReady());
    field.Seconds(2.5F);
    EXPECT_TRUE(formation.IsReady());
    field.Seconds(17);
    EXPECT_TRUE(skill.CanCast());
}

TEST(HudTest, OnlyTheButtonThatThrewSpendsItsPilumsAndGoesWithTheLast) {
    Field field({.pilums = {"pilums", "pilums"}, .pilumCount = 40});
    const Ref<Node> first = &UiDriver::Find("FirstConsumableCell");
    EXPECT_FALSE(UiDriver::CanReach("FirstSkill"));

    ASSERT_TRUE(field.commander.Form(RISEDSHIELDS));
    EXPECT_FALSE(field.commander.Use("SecondConsumable", Ahead()));
    ASSERT_TRUE(field.commander.Form(RANKS));
    ASSERT_TRUE(field.commander.Use("FirstConsumable", Ahead()));
    field.Seconds(1.2F);
    EXPECT_EQ(UiDriver::TextOf("FirstConsumableCell/Count"), "10");
    EXPECT_EQ(UiDriver::TextOf("SecondConsumableCell/Count"), "40");

    const std::string left = UiDriver::TextOf("FirstConsumableCell/Cooldown");
    field.ui.Click("PauseButton");
    field.Seconds(12);
    EXPECT_EQ(UiDriver::TextOf("FirstConsumableCell/Cooldown"), left);
    field.ui.Click("Resume");
    field.Seconds(12);

    ASSERT_TRUE(field.commander.Use("FirstConsumable", Ahead()));
    field.Seconds(1.2F);
    EXPECT_FALSE(first);
    EXPECT_EQ(Player().GetInventory().FirstConsumable()->Count(), 0);
}

TEST(HudTest, OneFingerAimsWhileAnotherOrdersAndSwipes) {
    Field field({.skills = {"arrowWalley"}});
    UiDriver thumb(field, UiDriver::Device::Finger);
    Commander other(field, UiDriver::Device::SecondFinger);
    const auto &aim = UiDriver::Find("FirstSkill").Require<LineRenderer>();

    thumb.Press(UiDriver::PointOf("FirstSkill"));
    thumb.MoveTo({700, 500});
    const Vec2 goal = Ahead();
    other.OrderTo(goal);
    EXPECT_LT(Distance(Player().EndMovePosition(), goal), 0.5F);
    EXPECT_TRUE(other.Form(PHALANX));

    ASSERT_GT(aim.PositionCount(), 2);
    const float radius =
        Player().GetInventory().FirstSkill()->GetStats()->As<ISkillRadiusable>()->Radius();
    for (const Vec2 point : aim.Positions())
        EXPECT_NEAR(Distance(point, Camera::Main()->ScreenToWorldPoint({700, 500})), radius, 0.01F);
    EXPECT_EQ(UiDriver::TextOf("FirstSkillCell/Cooldown"), "");

    thumb.Release();
    EXPECT_EQ(aim.PositionCount(), 0);
    EXPECT_NE(UiDriver::TextOf("FirstSkillCell/Cooldown"), "");
    EXPECT_LT(Distance(Player().EndMovePosition(), goal), 0.5F);
}

TEST(HudTest, NoControlAlsoOrdersTheSquadButAPanelLetsOrdersThrough) {
    Field field({.skills = {"rally_ranks", "arrowWalley"}, .pilums = {"pilums"}});
    for (const char *control : {"FirstSkill", "SecondSkill", "FirstConsumable", "FormationButton",
                                "HealthButton", "ZoomSlider", "ZoomOut", "PanelsButton",
                                "PanelsButton", "PauseButton", "Resume", "LoadProperty"}) {
        field.ui.Click(control);
        EXPECT_FALSE(Player().Path()) << control;
    }
    field.Seconds(1);
    const Vec2 plate = LocalToScreen(*Player().GetNode().FindDescendant("Plate"));
    EXPECT_EQ(Canvas::HitTest(plate)->Name(), "PlaySurface");
}

TEST(HudTest, ThePropertyRowShowsWhatShapesTheSquad) {
    Field field;
    const auto shown = [](std::string_view name) {
        std::vector<Color> signs;
        for (const Node *icon : UiDriver::Find("Properties").Children())
            if (icon->IsActive() && icon->Name() == name)
                signs.push_back(icon->Require<SquadPropertyIndicator>().background->GetColor());
        return signs;
    };
    std::vector<UnitStatsModifier> modifiers(7);
    for (int i = 0; UnitStatsModifier & modifier : modifiers) {
        modifier.uiInfo = {Sprite::Find("icons/speed"), "speed", "speed", i == 0};
        modifier.speed.value = 0.01F * static_cast<float>(++i);
        Player().AddStatsModifier(modifier);
    }
    EXPECT_EQ(std::ranges::count(shown("ModifierProperty"), Colors::GREEN), 1);
    EXPECT_EQ(std::ranges::count(shown("ModifierProperty"), Colors::RED), 6);
    for (const UnitStatsModifier &modifier : modifiers)
        Player().RemoveStatsModifier(modifier);
    EXPECT_THAT(shown("ModifierProperty"), IsEmpty());

    const std::size_t terrains = shown("TerrainProperty").size();
    Player().AddTerrainStatsModifier(&SOTerrainStatsModifier::Load("water_light"));
    EXPECT_EQ(shown("TerrainProperty").size(), terrains + 1);
    EXPECT_THAT(shown("FightProperty"), IsEmpty());
    Player().SetInFight(true);
    EXPECT_EQ(shown("FightProperty").size(), 1U);

    // Each tip of the row shows the picture of what it names.
    for (const char *property :
         {"FormationProperty", "FightProperty", "TerrainProperty", "LoadProperty"}) {
        field.ui.Click(property);
        field.Frames(3);
        const Node *icon = Scene::Get().Root().FindDescendant("TipIcon");
        EXPECT_TRUE(icon->IsActiveInHierarchy() && icon->Require<Image>().GetSprite()) << property;
        field.ui.Click("TipsPanel");
    }
    EXPECT_EQ(Scene::Get().Root().FindDescendant("TipIcon")->Require<Image>().GetSprite(),
              Sprite::Find("icons/weight_light"));
    field.ui.Click("FormationProperty");
    field.Frames(3);
    EXPECT_THAT(UiDriver::VisibleTexts(), Contains(FormationStats::Ranks().GetDescription().desc));
}

TEST(HudTest, APanelFollowsItsSquadsHealthAndHidesWhenItShould) {
    Field field;
    const SquadInfoPanel &own = PanelOf(Player());
    for (const Ref<Unit> &unit : Player().Units())
        unit->SetHealth(unit->Health() / 2);
    EXPECT_NEAR(own.healthBar->hpBar->FillAmount(), 0.5F, 0.001F);

    field.ui.Click("PanelsButton");
    EXPECT_EQ(own.GetNode().Require<CanvasGroup>().alpha, 0);
    Player().Units().front()->Death(/*instantDeath=*/true);
    field.Frames(2);
    EXPECT_EQ(UiDriver::TextOf(*own.healthBar), "29/30");
    EXPECT_NEAR(own.healthBar->hpBar->FillAmount(), 0.5F, 0.001F);
    field.ui.Click("PanelsButton");
    EXPECT_NEAR(own.healthBar->hpBar->FillAmount(), 29.0F / 60, 0.001F);

    const auto place = [&](float ahead) -> Squad & {
        const Vec2 at = Player().CenterSquad() + Player().Direction() * ahead;
        auto &squad = PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, at).Require<Squad>();
        field.Frames(3);
        return squad;
    };
    Squad &enemy = place(45);
    EXPECT_FALSE(PanelOf(enemy).IsVisible());
    Camera::Main()->SetOrthographicSize(60);
    field.Frames(2);
    EXPECT_TRUE(PanelOf(enemy).IsVisible());
    EXPECT_FLOAT_EQ(PanelOf(enemy).GetNode().Scale().x, 0.09F);

    enemy.AddTerrainStatsModifier(&SOTerrainStatsModifier::Load("forest"));
    field.Frames(2);
    EXPECT_FALSE(PanelOf(enemy).IsVisible());
    SquadMask::Instance()->SetSize(120);
    field.Frames(2);
    EXPECT_TRUE(PanelOf(enemy).IsVisible());
}

TEST(HudTest, APlateStaysInViewInACornerOfTheMaze) {
    Field field;
    for (const Vec2 corner : {Vec2{4, 6}, Ground::Instance()->WorldSize() - Vec2{4, 6}}) {
        Player().PositionsTransform().SetPosition(corner);
        Player().ResetUnitPositions();
        field.Seconds(12);
        const Rect view = Camera::Main()->WorldRect();
        const Rect plate =
            Player().GetNode().FindDescendant("Plate")->Require<UiRect>().WorldRect();
        EXPECT_TRUE(view.Contains(plate.min) && view.Contains(plate.max))
            << "the plate spans " << plate.min.x << ", " << plate.min.y << " to " << plate.max.x
            << ", " << plate.max.y << " in a view from " << view.min.x << ", " << view.min.y
            << " to " << view.max.x << ", " << view.max.y;
    }
}

TEST(HudTest, APlateKeepsOutFromUnderTheMinimap) {
    Field field;
    const Rect minimap = UiDriver::Find("MinimapFrame").Require<PlatesKeepOff>().OnField();
    const Rect view = Camera::Main()->WorldRect();
    // Its plate would stand above it, under the minimap; or, facing up the screen, below it.
    for (const Vec2 at : {Vec2{minimap.Center().x, minimap.min.y - 3}, minimap.Center()}) {
        auto &enemy = PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, at).Require<Squad>();
        field.Seconds(1);
        const Rect plate = enemy.GetNode().FindDescendant("Plate")->Require<UiRect>().WorldRect();
        ASSERT_TRUE(PanelOf(enemy).IsVisible());
        EXPECT_FALSE(plate.Overlaps(minimap)) << at.x << ", " << at.y;
        EXPECT_TRUE(view.Contains(plate.min) && view.Contains(plate.max)) << at.x << ", " << at.y;
        enemy.GetNode().Destroy();
        field.Frames(1);
    }
}

// Facing down the screen at the upper edge of the view, its place above it is still out of view. It
// once stood below first, and then slid across the soldiers as the view came up.
TEST(HudTest, AnEnemyPlateShowsInItsPlaceFromItsFirstFrame) {
    Field field;
    const Vec2 at{Player().CenterSquad().x + 4, Camera::Main()->WorldRect().max.y - 1};
    auto &enemy = PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, at, 180).Require<Squad>();
    // The view follows the squad up.
    Player().PositionsTransform().SetPosition(Player().CenterSquad() + Vec2{0, 8});
    Player().ResetUnitPositions();
    const Node &plate = *enemy.GetNode().FindDescendant("Plate");
    int shown = 0;
    for (int frame = 0; frame < 240; ++frame) {
        field.Frames(1);
        const auto *group = plate.Get<CanvasGroup>();
        if (PanelOf(enemy).IsVisible() && (!group || group->alpha > 0)) {
            ++shown;
            EXPECT_GT(plate.Position().y, enemy.CenterSquad().y) << "frame " << frame;
        }
    }
    EXPECT_GT(shown, 0);
}

// At the top of the level its place above it never comes into view: it shows below at once.
TEST(HudTest, AnEnemyPlateAtTheEdgeOfTheLevelShowsAtOnce) {
    Field field;
    const float top = Ground::Instance()->WorldSize().y;
    Player().PositionsTransform().SetPosition({Player().CenterSquad().x, top - 12});
    Player().ResetUnitPositions();
    field.Seconds(12);
    const Vec2 at{Player().CenterSquad().x + 4, top - 3};
    auto &enemy = PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, at, 180).Require<Squad>();
    const Node &plate = *enemy.GetNode().FindDescendant("Plate");
    int hidden = 0;
    for (int frame = 0; frame < 30; ++frame) {
        field.Frames(1);
        const auto *group = plate.Get<CanvasGroup>();
        hidden += PanelOf(enemy).IsVisible() && group && group->alpha == 0 ? 1 : 0;
    }
    ASSERT_TRUE(PanelOf(enemy).IsVisible());
    EXPECT_LE(hidden, 1);
    EXPECT_LT(plate.Position().y, enemy.CenterSquad().y);
}

// An enemy just above or below the squad, in front of it or on its heels: the two plates stand
// apart, not both in the gap between the squads.
TEST(HudTest, TwoPlatesKeepApartWhenOneSquadFollowsTheOther) {
    for (const float dy : {-6.0F, 6.0F}) {
        Field field;
        // Facing up the screen, its own plate is below it.
        Player().PositionsTransform().SetRotation(0);
        Player().ResetUnitPositions();
        const Vec2 at = Player().CenterSquad() + Vec2{0, dy};
        auto &enemy = PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, at).Require<Squad>();
        field.Seconds(1);
        const auto plateOf = [](const Squad &squad) {
            return squad.GetNode().FindDescendant("Plate")->Require<UiRect>().WorldRect();
        };
        ASSERT_TRUE(PanelOf(enemy).IsVisible());
        ASSERT_GT(Player().Direction().y, 0.6F);
        EXPECT_FALSE(plateOf(Player()).Overlaps(plateOf(enemy))) << dy;
    }
}

/// True if the plate lies over any of the ground 2 units deep just ahead of the squad's front rank.
bool CoversTheFront(const Rect &plate, const Squad &squad) {
    const int files = std::clamp(squad.UnitCount(), 1, squad.SQUAD_LENGTH());
    const int rows = (squad.UnitCount() + files - 1) / files;
    const Vec2 facing = squad.Direction();
    const Vec2 along{facing.y, -facing.x};
    const Vec2 front = squad.CenterSquad() + facing * (static_cast<float>(rows) / 2);
    for (float across = -files / 2.0F; across <= files / 2.0F; across += 0.25F)
        for (float ahead = 0; ahead <= 2; ahead += 0.25F)
            if (plate.Contains(front + along * across + facing * ahead))
                return true;
    return false;
}

// Our squad faces each way in turn, and an enemy squad stands close to it on every side, facing it,
// as in a melee. Neither plate covers the other, nor the ground where its own squad meets the
// enemy. The enemy's plate once hid ours completely.
TEST(HudTest, NoPlateCoversAnotherOrTheFrontOfItsOwnSquad) {
    const auto plateOf = [](const Squad &squad) {
        return squad.GetNode().FindDescendant("Plate")->Require<UiRect>().WorldRect();
    };
    for (const float heading : {0.0F, 90.0F, 180.0F, 270.0F}) {
        Field field;
        // Room on every side, within the level.
        const Vec2 home = Player().CenterSquad() + Vec2{6, 0};
        // Ahead, on both flanks, behind, and in among our men, as our squad sees it, and turned
        // from us by so many degrees; last, one farther off that shows us its flank.
        for (const auto &[seen, turn] : {std::pair{Vec2{0, 5}, 0.0F},
                                         {Vec2{5, 4}, 0},
                                         {Vec2{-5, 4}, 0},
                                         {Vec2{8, 0}, 0},
                                         {Vec2{-8, 1}, 0},
                                         {Vec2{0, -5}, 0},
                                         {Vec2{6, -4}, 0},
                                         {Vec2{2, -2.5F}, 0},
                                         {Vec2{-1.5F, 2}, 0},
                                         {Vec2{3, -12.5F}, 90}}) {
            Player().PositionsTransform().SetPosition(home);
            Player().PositionsTransform().SetRotation(heading);
            Player().ResetUnitPositions();
            const Vec2 offset = seen.Rotated(heading);
            const float towardsUs =
                std::atan2(offset.x, -offset.y) * 180 / std::numbers::pi_v<float>;
            auto &enemy =
                PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, home + offset, towardsUs + turn)
                    .Require<Squad>();
            // Past the wait of a plate that comes into view for its own side.
            field.Seconds(2.5F);
            const std::string where = fmt::format("facing {}, the enemy at {}, {}, turned {}",
                                                  heading, seen.x, seen.y, turn);
            ASSERT_TRUE(PanelOf(enemy).IsVisible()) << where;
            EXPECT_FALSE(plateOf(Player()).Overlaps(plateOf(enemy))) << where;
            EXPECT_FALSE(CoversTheFront(plateOf(Player()), Player())) << where << ": ours";
            EXPECT_FALSE(CoversTheFront(plateOf(enemy), enemy)) << where << ": the enemy's";
            enemy.GetNode().DestroyImmediate();
            field.Frames(1);
        }
    }
}

/// Its plate's rectangle, while the player sees it.
std::optional<Rect> ShownPlateOf(const Squad &squad) {
    const Node &plate = *squad.GetNode().FindDescendant("Plate");
    const auto *group = plate.Get<CanvasGroup>();
    if (!PanelOf(squad).IsVisible() || (group && group->alpha == 0))
        return {};
    return plate.Require<UiRect>().WorldRect();
}

/// The floating texts that are up.
std::vector<std::pair<std::string, Rect>> FloatingTexts() {
    std::vector<std::pair<std::string, Rect>> texts;
    for (const WorldText *text :
         PopUpTextController::Instance()->GetNode().GetAllInChildren<WorldText>())
        if (text->Enabled() && !text->Text().empty())
            texts.emplace_back(text->Text(), text->WorldRect());
    return texts;
}

/// Apart by at least this share of the lower one's height, across and up.
bool Apart(const Rect &one, const Rect &other, float share) {
    const float gap = std::min(one.Size().y, other.Size().y) * share;
    return one.max.x + gap <= other.min.x || other.max.x + gap <= one.min.x ||
           one.max.y + gap <= other.min.y || other.max.y + gap <= one.min.y;
}

// Our squad charges into one enemy squad, and then into two, on open ground with room all round,
// and uses a skill among them. In every frame of the melee no plate lies on any man of any squad,
// no floating text on a plate or on another text, beside or above it; and a plate stays where it
// is while it is clear. In the level the enemy's plate lay over our ranks, and two numbers side by
// side read as one, "1919".
TEST(HudTest, InAMeleeThePlatesKeepOffTheMenAndTheTextsOffThePlatesAndEachOther) {
    // Our heading, where the enemies stand as our squad sees it, and whether the view is at its
    // nearest, where the melee fills it from top to bottom.
    struct Melee {
        float heading;
        std::vector<Vec2> enemyAt;
        bool near = false;
    };
    const std::vector<Melee> melees{{0, {{0, 9}}},
                                    {180, {{0, 9}}},
                                    {90, {{0, 9}}},
                                    {0, {{0, 9}, {9, 4}}},
                                    {180, {{0, 9}, {-9, 4}}},
                                    {270, {{0, 9}, {8, -2}}},
                                    {270, {{0, 9}}, true},
                                    {0, {{0, 9}, {9, 4}}, true}};
    for (const auto &[heading, enemyAt, near] : melees) {
        const std::string melee = fmt::format("facing {}, {} enemies{}", heading, enemyAt.size(),
                                              near ? ", nearest view" : "");
        Field field({.skills = {"rally_ranks"}});
        if (near)
            field.ui.Click("ZoomIn");
        Player().PositionsTransform().SetRotation(heading);
        Player().ResetUnitPositions();
        field.Seconds(1);
        const Vec2 home = Player().CenterSquad();
        std::vector<Ref<Squad>> squads{&Player()};
        for (const Vec2 seen : enemyAt) {
            const Vec2 offset = seen.Rotated(heading);
            const float towardsUs =
                std::atan2(offset.x, -offset.y) * 180 / std::numbers::pi_v<float>;
            squads.emplace_back(
                &PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, home + offset, towardsUs)
                     .Require<Squad>());
        }
        field.Frames(2);
        field.commander.OrderTo(test::Commander::NearestManOf(*squads[1]));

        // For each plate, how often it turned back or leapt, where it stood beside its squad, and
        // the way it last moved.
        std::vector<int> turns(squads.size());
        std::vector<std::optional<Vec2>> last(squads.size());
        std::vector<Vec2> way(squads.size());
        int fighting = 0;
        int numbers = 0;
        bool named = false;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            if (frame == 3 * 60) {
                EXPECT_TRUE(field.commander.Use("FirstSkill", {})) << melee;
            }
            field.Frames(1);
            const std::string when = fmt::format("{}, frame {}", melee, frame);
            std::vector<Rect> men;
            for (const Ref<Squad> &squad : squads)
                if (squad)
                    for (const Ref<UnitPosition> &slot : squad->UnitPositions())
                        if (const Unit *unit = slot->GetUnit(); unit && !unit->Fallen())
                            if (const auto figure = FigureOf(*unit))
                                men.push_back(*figure);
            std::vector<Rect> plates;
            for (std::size_t i = 0; i < squads.size(); ++i) {
                const auto plate = squads[i] ? ShownPlateOf(*squads[i]) : std::nullopt;
                if (!plate) {
                    last[i].reset();
                    continue;
                }
                plates.push_back(*plate);
                const Rect view = Camera::Main()->WorldRect();
                EXPECT_TRUE(view.Contains(plate->min) && view.Contains(plate->max))
                    << when << ", plate " << i << " beyond the edge of the view";
                // At the nearest view there is no room around the fight: a plate stands still at
                // the edge, wherever the men are.
                for (const Rect &man : men)
                    EXPECT_TRUE(near || !plate->Overlaps(man)) << when << ", plate " << i;
                // Beside its squad, it moves only when it must, and then does not go to and fro.
                // At the nearest view a plate may stand at the top or bottom edge of the view,
                // and follow its squad along it.
                Vec2 offset = plate->Center() - PanelOf(*squads[i]).GetNode().Position();
                if (std::min(view.max.y - plate->max.y, plate->min.y - view.min.y) < 0.5F)
                    offset.y = plate->Center().y - view.Center().y;
                const Vec2 moved = last[i] ? offset - *last[i] : Vec2{};
                // Pinned to the edge, a plate trails the view by a pixel or two as it follows the
                // squad: what counts there is a move that shows.
                if (moved.Length() > (near ? 0.05F : 0.01F)) {
                    if (moved.Length() > 1 || Dot(moved, way[i]) < 0)
                        ++turns[i];
                    way[i] = moved;
                }
                last[i] = offset;
            }
            const auto shown = FloatingTexts();
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const auto &[text, rect] = shown[i];
                const bool number = std::isdigit(static_cast<unsigned char>(text.front())) != 0;
                numbers += number ? 1 : 0;
                named = named || !number;
                for (const Rect &plate : plates)
                    EXPECT_FALSE(rect.Overlaps(plate)) << when << ": " << text << " on a plate";
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_TRUE(Apart(rect, shown[j].second, 0.1F))
                        << when << ": " << text << " and " << shown[j].first;
            }
            fighting += Player().InFight() ? 1 : 0;
        }
        // Two seconds of fighting at least, with damage shown, and the skill's name.
        EXPECT_GT(fighting, 120) << melee;
        EXPECT_GT(numbers, 0) << melee;
        EXPECT_TRUE(named) << melee;
        for (std::size_t i = 0; i < squads.size(); ++i)
            EXPECT_LE(turns[i], 6) << melee << ", plate " << i;
    }
}

/// Counts how often the floating texts ask where it stands.
struct CountedKeeper final : TextsKeepOff {
    CountedKeeper() { StartKeepingTextsOff(); }
    ~CountedKeeper() override { StopKeepingTextsOff(); }
    std::optional<Rect> Covers() const override {
        ++asked;
        return {};
    }
    mutable int asked = 0;
};

// Each plate, once it had moved, had every floating text kept clear again of all of them: the
// texts were kept clear once a frame for each plate.
TEST(HudTest, TheTextsAreKeptClearOfThePlatesOnceAFrameHoweverManyPlatesThereAre) {
    Field field;
    // Around ours, and well within the view, which stops at the edge of the maze.
    const Rect view = Camera::Main()->WorldRect();
    std::vector<Ref<Squad>> enemies;
    for (const Vec2 offset : {Vec2{-14, 9}, {14, 9}, {0, -10}}) {
        const Vec2 at = Player().CenterSquad() + offset;
        const Vec2 within{std::clamp(at.x, view.min.x + 6, view.max.x - 6),
                          std::clamp(at.y, view.min.y + 4, view.max.y - 4)};
        enemies.emplace_back(
            &PlaceSquad(BattleTemplates::ENEMY_SQUAD, nullptr, within).Require<Squad>());
    }
    field.Seconds(2.5F);
    const CountedKeeper keeper;
    const Vec2 centre = Player().CenterSquad();
    for (int i = 0; i < 10; ++i)
        PopUpTextController::Instance()->AddTextLabel(
            "5", centre + Vec2{static_cast<float>(2 * i - 10), -4});
    keeper.asked = 0;
    field.Frames(10);
    int plates = ShownPlateOf(Player()) ? 1 : 0;
    for (const Ref<Squad> &enemy : enemies)
        plates += enemy && ShownPlateOf(*enemy) ? 1 : 0;
    EXPECT_EQ(plates, 4);
    // Once in each frame, and once more in one where a text is born before it.
    EXPECT_LE(keeper.asked, 20);
}

TEST(HudTest, HealthStaysShownUntilAWhileAfterTheLastRelease) {
    Field field;
    for (int press = 0; press < 2; ++press) {
        field.ui.Click("HealthButton");
        field.Seconds(1.2F);
        EXPECT_TRUE(Player().DrawUnitHp());
    }
    field.Seconds(0.5F);
    EXPECT_FALSE(Player().DrawUnitHp());
}

TEST(HudTest, TheSliderZoomsInUpwards) {
    Field field;
    const float size = Camera::Main()->OrthographicSize();
    const Vec2 middle = UiDriver::PointOf("ZoomSlider");
    field.ui.DragBetween(middle, middle + Vec2{0, 200});
    EXPECT_LT(Camera::Main()->OrthographicSize(), size);
    field.ui.Click("ZoomOut");
    EXPECT_GT(Camera::Main()->OrthographicSize(), size);
}

TEST(HudTest, ThePauseMenuShieldsTheLevelAndTakesItsWindowsWithIt) {
    Field field;
    Game().PauseGame(/*showMenu=*/false);
    EXPECT_FALSE(UiDriver::CanReach("Resume"));
    Game().ResumeGame(/*showMenu=*/false);

    field.PressBack();
    EXPECT_FALSE(UiDriver::CanReach("FormationButton"));
    field.ui.Click("PauseMenu/Settings");
    ASSERT_TRUE(UiDriver::CanReach("KeepSettings"));
    field.PressBack();
    EXPECT_FALSE(Game().GamePaused());
    field.Seconds(1);
    EXPECT_TRUE(UiDriver::CanReach("FormationButton"));

    field.ui.Click("PauseButton");
    field.ui.Click("PauseMenu/MainMenu");
    field.PressBack();
    EXPECT_FALSE(DialogBox::Instance()->Showned());

    field.ui.Click("PauseButton");
    field.ui.Click("PauseMenu/MainMenu");
    field.ui.Click("DialogButton1");
    field.WaitForScene(SceneIndex::MAIN_MENU);
}

TEST(HudTest, EveryTextFitsInBothLanguages) {
    for (const char *language : {"English", "Russian"}) {
        Field field({{"charge", "arrowWalley"}, {"pilums", "pilums"}}, language);
        field.ui.Press(UiDriver::PointOf("FormationButton"));
        EXPECT_THAT(UiDriver::OverflowingLabels(), IsEmpty()) << language;
        field.ui.Release();
        field.ui.Click("PauseButton");
        EXPECT_THAT(UiDriver::OverflowingLabels(), IsEmpty()) << language;
    }
}

} // namespace
} // namespace lochos
