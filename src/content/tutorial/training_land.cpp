/*
 * Builds a scene in which the squad's load and the ground under it are the subject and the fights
 * come second. Both foes and the strays are set up at build time and none is held back; the steps
 * switch pointers and wait for places, weight, beaten squads and recruits. After the welcome, each
 * step is tied to an earlier one by After, or by Requires together with a trigger. The triggers
 * use STAY, so a task fulfilled before its step is due still counts.
 */
#include "content/tutorial/training_levels.h"
#include "content/tutorial/training_places.h"

namespace lochos {
namespace {

using namespace training;
using namespace tutorial;
using enum AiSquadController::AiSquadBehaviour;

// The last lesson: the same march on a road, through a bog and through a forest, light and then
// heavily armed.
void BuildTrainingLand(Node &root) {
    TrainingLevel level = BuildTrainingLevel(root, SceneIndex::LEVEL_TUTORIAL_3);
    PlaceBlocks(level, {"Training land (1)", "Training land (2)"});
    // The squad forms with 22 men and has room for 30 once it starts. The 6 strays bring it to 28,
    // so a full squad does not end the recruiting here and no stray may be left over.
    PlacePlayer(level, {.men = 22, .weapon = "weapon_doru", .shield = "shield_hoplon"});

    const Hud &hud = level.level.controls;
    // No step of this lesson turns the action buttons back on, unlike the second lesson, where two
    // of them return.
    for (const Ref<Node> &action : hud.actions)
        action->SetActive(false);

    const Node &road = Marker(level, "RoadMark");
    Node &armour = Marker(level, "Armour");
    const Node &enemyMark = Marker(level, "EnemyMark");
    const Node &forestEdge = Marker(level, "ForestEdge");
    Node &exit = Marker(level, "Exit");
    LayEquipment(armour, "body_anatomic_armour");
    LayEquipment(armour, "helmet_corinthian_close");
    AddGate(exit);

    Node &enemy = AddFoe(level, Marker(level, "Enemy"),
                         {.troop = "brigands", .men = 10, .defendRadius = 12, .attackRadius = 20});
    const Vec2 enemyAt = enemy.Position();
    // Present from the start, not waiting, so the player may meet and beat this squad before its
    // step. `toExit` then starts as soon as findHidden has run.
    Node &hidden = AddFoe(level, Marker(level, "ForestEnemy"),
                          {.troop = "rabble", .men = 10, .mode = ATTACK, .attackRadius = 14});
    const Vec2 hiddenAt = hidden.Position();
    Node &strays = AddStrays(level, Marker(level, "Recruits"), 6);
    const Vec2 straysAt = strays.Position();

    // Two pointers on the same row, told apart by the property they name. toRoad takes atGround
    // down before `weight` puts atLoad up, so they do not point at once.
    Node &atGround = AddPointer(level, *hud.properties, Align::Bottom, "TerrainProperty");
    Node &atLoad = AddPointer(level, *hud.properties, Align::Bottom, "LoadProperty");
    Node &atRoad = AddMark(level, road.Position());
    Node &atArmour = AddMark(level, armour.Position(), 4);
    Node &atEnemyMark = AddMark(level, enemyMark.Position());
    Node &atEnemy = AddMark(level, enemyAt, 8);
    Node &atStrays = AddMark(level, straysAt + Vec2{2.5F, 2.5F}, 5);
    Node &atForest = AddMark(level, forestEdge.Position());
    Node &atHidden = AddMark(level, hiddenAt, 8);
    Node &atExit = AddMark(level, exit.Position());

    // Gives a trigger over the whole level for one squad. Unlike OnceBeaten of the second lesson,
    // it leaves Requires to the step that uses it and takes the trigger's name from the caller. It
    // captures the level by reference, so it must not outlive this function.
    const auto beaten = [&level](Node &marker, const std::string &name) -> GOTriggerEvent & {
        GOTriggerEvent &trigger = AddEverywhere(level, name);
        AddCondition<ConditionSquadsBeaten>(trigger).Watch(marker);
        return trigger;
    };

    // Road
    Step welcome =
        level.AddStep().AtStart().Show("tutorial_tip_lvl3_welcome", {"icons/terrain_grass"});
    Step ground = level.AddStep()
                      .After(welcome)
                      .Show("tutorial_tip_lvl3_terrain_base", {"icons/terrain_grass"})
                      .Review()
                      .Activate(atGround);
    Step toRoad = level.AddStep()
                      .After(ground)
                      .Show("tutorial_tip_lvl3_go_to_road", {"icons/terrain_road_rock"})
                      .Order()
                      .Deactivate(atGround)
                      .Activate(atRoad);
    Step onRoad = level.AddStep()
                      .On(AddRoundArea(level, "OnRoad", road.Position(), 6), TriggerType::STAY)
                      .Requires(toRoad)
                      .Show("tutorial_tip_lvl3_terrain_road", {"icons/terrain_road_rock"})
                      .Review()
                      .Deactivate(atRoad);

    // Weight
    Step weight = level.AddStep()
                      .After(onRoad)
                      .Show("tutorial_tip_lvl3_weight_base", {"icons/weight"})
                      .Review()
                      .Activate(atLoad);
    Step takeHeavy = level.AddStep()
                         .After(weight)
                         .Show("tutorial_tip_lvl3_take_heavy_equipment",
                               {"items/equipment_body_anatomic_armour"})
                         .Order()
                         .Deactivate(atLoad)
                         .Activate(atArmour);
    // Asks for the weight itself, not for the two pieces from the heap: whatever load satisfies
    // the condition will do, wherever the squad stands.
    GOTriggerEvent &loaded = AddEverywhere(level, "Loaded");
    AddCondition<TriggerConstraintPlayerVeryHeavyWeight>(loaded);
    Step heavyOnRoads =
        level.AddStep()
            .On(loaded, TriggerType::STAY)
            .Requires(takeHeavy)
            .Show("tutorial_tip_lvl3_terrain_road_heavy", {"icons/weight_very_heavy"})
            .Review()
            .Deactivate(atArmour);
    Step badGround = level.AddStep()
                         .After(heavyOnRoads)
                         .Show("tutorial_tip_lvl3_terrain_other", {"icons/terrain_dirt"})
                         .Review();

    // A fight beyond the bog
    Step toEnemy = level.AddStep()
                       .After(badGround)
                       .Show("tutorial_tip_lvl3_go_to_enemy_1", {"markers/order_target"})
                       .Order()
                       .Activate(atEnemyMark);
    // Reaching the mark only changes the pointer and the order; the brigands' spawner has been
    // active since the scene began.
    Step fight =
        level.AddStep()
            .On(AddRoundArea(level, "BeforeEnemy", enemyMark.Position(), 8), TriggerType::STAY)
            .Requires(toEnemy)
            .Show("tutorial_tip_lvl3_destroy_enemy", {"icons/in_fight"})
            .Order()
            .Deactivate(atEnemyMark)
            .Activate(atEnemy);
    Step recruit = level.AddStep()
                       .On(beaten(enemy, "EnemyBeaten"), TriggerType::STAY)
                       .Requires(fight)
                       .Show("tutorial_tip_lvl3_take_units", {"skin/medallion_hoplite"})
                       .Order()
                       .Deactivate(atEnemy)
                       .Activate(atStrays);
    // The strays' marker has to be gone first; after that, either a full squad or a field without
    // neutral units lets the lesson go on to the forest.
    GOTriggerEvent &joined = AddEverywhere(level, "Joined");
    AddCondition<ConditionStraysGone>(joined).strays = &strays;

    // Forest
    Step forest = level.AddStep()
                      .On(joined, TriggerType::STAY)
                      .Requires(recruit)
                      .Show("tutorial_tip_lvl3_terrain_forest", {"icons/terrain_forest"})
                      .Review()
                      .Deactivate(atStrays);
    Step toForest = level.AddStep()
                        .After(forest)
                        .Show("tutorial_tip_lvl3_go_to_forest", {"icons/terrain_forest"})
                        .Order()
                        .Activate(atForest);
    Step careful =
        level.AddStep()
            .On(AddRoundArea(level, "InForest", forestEdge.Position(), 9), TriggerType::STAY)
            .Requires(toForest)
            .Show("tutorial_tip_lvl3_forest_be_carefull", {"icons/hidden"})
            .Review()
            .Deactivate(atForest);
    Step findHidden = level.AddStep()
                          .After(careful)
                          .Show("tutorial_tip_lvl3_go_to_forest_enemy", {"icons/hidden"})
                          .Order()
                          .Activate(atHidden);
    // Requires keeps a forest squad that was beaten early from opening the way out before the
    // forest has been explained.
    Step toExit = level.AddStep()
                      .On(beaten(hidden, "HiddenBeaten"), TriggerType::STAY)
                      .Requires(findHidden)
                      .Show("tutorial_tip_lvl3_go_to_exit", {"icons/flag"})
                      .Order()
                      .Deactivate(atHidden)
                      .Activate(atExit);
    // The prize is chosen by this scene's index, here 150 SILVER and 200 EXPIRIENCE, and is paid
    // only if the lesson had not been passed before.
    FinishAtExit(level, exit, toExit, atExit, "tutorial_tip_lvl3_congratulations");
}

} // namespace

SceneDefinition TrainingLandScene() { return {"TrainingLand", BuildTrainingLand}; }

} // namespace lochos
