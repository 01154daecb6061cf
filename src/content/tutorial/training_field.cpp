/*
 * Builds the scene of the second lesson: first the ground, the player's squad, the foes and the
 * pointers, then a chain of steps for the running level to work through. A step starts either
 * after the one it names or when its trigger holds and the step it requires has run, so the stages
 * keep their order. Steps marked Order are followed here by a step on a trigger, those marked
 * Review by one that uses After. Foes are known by their marker nodes, since the squads themselves
 * appear only when the scene runs.
 */
#include "content/tutorial/training_levels.h"
#include "content/tutorial/training_places.h"
#include "ui/hud/squad_info_panel.h"

namespace lochos {
namespace {

using namespace training;
using namespace tutorial;
using enum AiSquadController::AiSquadBehaviour;

/// A step that runs, after `earlier`, once the squads of these markers are beaten, wherever the
/// player's squad stands and whichever squad fell first.
Step &OnceBeaten(TrainingLevel &level, Step &step, const Step &earlier,
                 std::initializer_list<Node *> markers) {
    // The step's index goes into the trigger's name, so index 7 gives "Beaten7" and calls for
    // different steps do not share a name. The step must therefore be added to the level before
    // this is called.
    GOTriggerEvent &trigger = AddEverywhere(level, "Beaten" + std::to_string(step.Index()));
    auto &beaten = AddCondition<ConditionSquadsBeaten>(trigger);
    // The condition holds only when all the watched squads are beaten, which is why the order of
    // their falls does not matter. With an empty list it would hold at once.
    for (Node *marker : markers)
        beaten.Watch(*marker);
    // STAY keeps asking while the player is inside, so a squad beaten before `earlier` has run
    // still lets the step start afterwards. Requires stops it from starting ahead of its turn.
    return step.On(trigger, TriggerType::STAY).Requires(earlier);
}

// The second lesson. A step that waits for a fight asks whether those squads are gone, not who
// beat them or in what order.
void BuildTrainingField(Node &root) {
    // The order matters: Marker searches beneath the ground node, where PlaceBlocks puts the
    // blocks, and throws if a name is not found. PlacePlayer already looks up "Start", so the
    // blocks come before it.
    TrainingLevel level = BuildTrainingLevel(root, SceneIndex::LEVEL_TUTORIAL_2);
    PlaceBlocks(level, {"Training field (1)", "Training field (2)"});
    // The squad forms with 24 men, and its room is raised to 30 once it starts. That leaves 6
    // places, just enough for the 6 strays near the end if nobody has fallen.
    PlacePlayer(level, {.men = 24,
                        .weapon = "weapon_doru",
                        .helmet = "helmet_montefortino",
                        .body = "body_chestplate_small",
                        .skill = "charge",
                        .pilums = "pilums",
                        .pilumCount = 48});

    // The panels over the squads are off until the lesson of their button turns them on.
    root.AddChild("PanelsOff").Add<CloseSquadPanelsOnAwake>();
    const Hud &hud = level.level.controls;
    Node &charge = *hud.actions[0];
    Node &pilums = *hud.actions[2];
    // Each of the four comes back in the step that explains it: health in `panels`, the panels
    // button in `panelsButton`, pilums in `supplies` and charge in `charging`. A control added to
    // this list needs such an Activate, or it stays hidden for the whole lesson.
    for (Node *control : {hud.health.Get(), hud.panels.Get(), &charge, &pilums})
        control->SetActive(false);

    const Node &firstMark = Marker(level, "FirstMark");
    const Node &afterFight = Marker(level, "AfterFight");
    const Node &secondMark = Marker(level, "SecondMark");
    const Node &regroup = Marker(level, "Regroup");
    const Node &thirdMark = Marker(level, "ThirdMark");
    Node &shields = Marker(level, "Shields");
    Node &exit = Marker(level, "Exit");
    LayEquipment(shields, "shield_hoplon");
    AddGate(exit);

    // AddFoe returns the marker it was given, not a squad, so `rabble` and the other foes can be
    // handed to OnceBeaten and to Activate.
    Node &rabble = AddFoe(level, Marker(level, "Rabble"),
                          {.troop = "rabble", .men = 8, .defendRadius = 10, .attackRadius = 18});
    const Vec2 rabbleAt = rabble.Position();
    // Waiting leaves the marker switched off, so no squad comes until formPhalanx activates it.
    // Meanwhile the marker still exists, and that counts as not beaten. The attack radius of 80
    // also raises the distance at which the squad wakes to at least 80.
    Node &rush = AddFoe(level, Marker(level, "Rush"),
                        {.troop = "rabble", .men = 10, .mode = ATTACK, .attackRadius = 80},
                        /*waiting=*/true);
    Node &skirmishers = AddFoe(
        level, Marker(level, "Skirmishers"),
        {.troop = "skirmishers", .men = 8, .defendRadius = 16, .attackRadius = 22, .pilums = true});
    Node &pikemen = AddFoe(
        level, Marker(level, "Pikemen"),
        {.troop = "pikemen", .men = 10, .mode = HOLD, .defendRadius = 8, .attackRadius = 16});
    const Vec2 pikemenAt = pikemen.Position();
    Node &strays = AddStrays(level, Marker(level, "Recruits"), 6);
    const Vec2 straysAt = strays.Position();

    // Each pointer from here to `atCharge` is turned on by one step and off by a later one. When
    // steps are moved or removed, both calls must be kept in that order, or a pointer stays up
    // after its task is done.
    Node &atFirstMark = AddMark(level, firstMark.Position());
    Node &atRabble = AddMark(level, rabbleAt, 8);
    Node &atAfterFight = AddMark(level, afterFight.Position());
    Node &atSecondMark = AddMark(level, secondMark.Position());
    Node &atShields = AddMark(level, shields.Position(), 4);
    // This pointer finds its foe by the name "Squad of Skirmishers", because the spawner has not
    // yet put the squad on the field.
    Node &toSkirmishers = AddWayToFoe(level, skirmishers);
    Node &atRegroup = AddMark(level, regroup.Position());
    Node &atThirdMark = AddMark(level, thirdMark.Position());
    Node &atPikemen = AddMark(level, pikemenAt, 9);
    Node &atStrays = AddMark(level, straysAt + Vec2{2.5F, 2.5F}, 5);
    Node &atExit = AddMark(level, exit.Position());
    Node &atPanels = AddPointer(level, *hud.panels, Align::Bottom);
    Node &atPilums = AddPointer(level, pilums, Align::Top);
    Node &atCharge = AddPointer(level, charge, Align::Top);

    // Marking and beating an enemy
    Step welcome =
        level.AddStep().AtStart().Show("tutorial_tip_lvl2_welcome", {"skin/medallion_hoplite"});
    Step toFirst = level.AddStep()
                       .After(welcome)
                       .Show("tutorial_tip_lvl2_go_to_point_1", {"markers/order_target"})
                       .Order()
                       .Activate(atFirstMark);
    Step panels =
        level.AddStep()
            .On(AddRoundArea(level, "AtFirstMark", firstMark.Position(), 7), TriggerType::STAY)
            .Requires(toFirst)
            .Show("tutorial_tip_lvl2_squad_main_info_panels", {"icons/squadHealth"})
            .Review()
            .Deactivate(atFirstMark)
            .Activate(*hud.health);
    Step panelsButton =
        level.AddStep()
            .After(panels)
            .Show("tutorial_tip_lvl2_how_to_open_squad_main_info_panels", {"icons/panels"})
            .Review()
            .Activate(*hud.panels)
            .Activate(atPanels);
    Step openPanels = level.AddStep()
                          .After(panelsButton)
                          .Show("tutorial_tip_lvl2_open_squad_main_info_panels", {"icons/panels"})
                          .Order();
    Step icons = level.AddStep()
                     .On(AddTouchTrigger(*hud.panels), TriggerType::PCLICK)
                     .Requires(openPanels)
                     .Show("tutorial_tip_lvl2_squad_main_info_panel_icons", {"icons/attack"})
                     .Review()
                     .Deactivate(atPanels);
    Step marking = level.AddStep()
                       .After(icons)
                       .Show("tutorial_tip_lvl2_squad_ranks_movement", {"markers/aim_circle"})
                       .Review();
    Step beatRabble = level.AddStep()
                          .After(marking)
                          .Show("tutorial_tip_lvl2_destroy_marked_enemy", {"markers/aim_circle"})
                          .Order()
                          .Activate(atRabble);
    // The step is created on its own line because OnceBeaten needs its index and sets it up in
    // place; later steps can then name it in After or Requires.
    Step surround = level.AddStep();
    OnceBeaten(level, surround, beatRabble, {&rabble})
        .Show("tutorial_tip_lvl2_squad_surround", {"icons/defenceHalfSector"})
        .Review()
        .Deactivate(atRabble);
    Step onwards = level.AddStep()
                       .After(surround)
                       .Show("tutorial_tip_lvl2_go_to_point_after_fight", {"icons/formation_ranks"})
                       .Order()
                       .Activate(atAfterFight);

    // Holding a rush
    Step formPhalanx =
        level.AddStep()
            .On(AddRoundArea(level, "AtAfterFight", afterFight.Position(), 8), TriggerType::STAY)
            .Requires(onwards)
            .Show("tutorial_tip_lvl2_look_to_enemy_end_regroup_to_phalanx",
                  {"icons/formation_phalanx"})
            .Order()
            .Deactivate(atAfterFight)
            .Activate(rush);
    // The formation is asked for anywhere on the field, and with STAY, so a squad that already
    // stands in phalanx when the order comes passes without forming it anew.
    GOTriggerEvent &inPhalanx = AddEverywhere(level, "InPhalanx");
    AddCondition<TriggerConstraintPlayeFormationPhalanx>(inPhalanx);
    Step defence = level.AddStep()
                       .On(inPhalanx, TriggerType::STAY)
                       .Requires(formPhalanx)
                       .Show("tutorial_tip_lvl2_phalanx_defence", {"icons/phalanx_push"})
                       .Review();
    Step phalanxFight =
        level.AddStep()
            .After(defence)
            .Show("tutorial_tip_lvl2_squad_phalanx_movement", {"icons/formation_phalanx"})
            .Review();
    // The rush has been active since formPhalanx, so it may be beaten while the two tips before
    // this are still being read. The next step then starts as soon as this one has run.
    Step beatRush = level.AddStep()
                        .After(phalanxFight)
                        .Show("tutorial_tip_lvl2_destroy_enemy_on_path", {"icons/in_fight"})
                        .Order();

    // Pilums and raised shields
    Step toSecond = level.AddStep();
    OnceBeaten(level, toSecond, beatRush, {&rush})
        .Show("tutorial_tip_lvl2_go_to_point_2", {"markers/order_target"})
        .Order()
        .Activate(atSecondMark);
    Step enemyPilums =
        level.AddStep()
            .On(AddRoundArea(level, "AtSecondMark", secondMark.Position(), 8), TriggerType::STAY)
            .Requires(toSecond)
            .Show("tutorial_tip_lvl2_enemy_pilums", {"items/consumable_pilums"})
            .Review()
            .Deactivate(atSecondMark);
    Step closeIn =
        level.AddStep()
            .After(enemyPilums)
            .Show("tutorial_tip_lvl2_squad_shields_movement", {"icons/formation_shields"})
            .Review();
    // Both goals are pointed out together, but only the fall of the skirmishers moves the lesson
    // on. Picking up the shields is not checked.
    Step attack =
        level.AddStep()
            .After(closeIn)
            .Show("tutorial_tip_lvl2_take_shields_and_attack", {"items/equipment_shield_hoplon"})
            .Order()
            .Activate(atShields)
            .Activate(toSkirmishers);
    Step fallBack = level.AddStep();
    OnceBeaten(level, fallBack, attack, {&skirmishers})
        .Show("tutorial_tip_lvl2_retreat_and_regroup", {"icons/rally_ranks"})
        .Order()
        .Deactivate(atShields)
        .Deactivate(toSkirmishers)
        .Activate(atRegroup);

    // Pikes
    Step toThird =
        level.AddStep()
            .On(AddRoundArea(level, "AtRegroup", regroup.Position(), 7), TriggerType::STAY)
            .Requires(fallBack)
            .Show("tutorial_tip_lvl2_go_to_point_3", {"markers/order_target"})
            .Order()
            .Deactivate(atRegroup)
            .Activate(atThirdMark);
    Step pikes =
        level.AddStep()
            .On(AddRoundArea(level, "AtThirdMark", thirdMark.Position(), 8), TriggerType::STAY)
            .Requires(toThird)
            .Show("tutorial_tip_lvl2_pikes", {"items/equipment_weapon_sarrisa"})
            .Review()
            .Deactivate(atThirdMark)
            .Activate(atPikemen);
    Step flank = level.AddStep()
                     .After(pikes)
                     .Show("tutorial_tip_lvl2_how_to_kill_pikes", {"icons/defenceHalfSector"})
                     .Review();
    Step supplies = level.AddStep()
                        .After(flank)
                        .Show("tutorial_tip_lvl2_consumables", {"items/consumable_pilums"})
                        .Review()
                        .Activate(pilums)
                        .Activate(atPilums);
    Step throwing = level.AddStep()
                        .After(supplies)
                        .Show("tutorial_tip_lvl2_pilums_how_to_use", {"markers/aim_arrow"})
                        .Review();
    Step shoot = level.AddStep()
                     .After(throwing)
                     .Show("tutorial_tip_lvl2_shoot_pikes", {"items/consumable_pilums"})
                     .Order();
    // Thrown, used up, or no pikemen left to throw at.
    GOTriggerEvent &thrown = AddEverywhere(level, "Thrown");
    auto &volley = AddCondition<ConditionPilumsThrown>(thrown);
    // Without this way out, a player who beats the pikemen hand to hand and keeps his 48 pilums
    // would not get past `shoot`.
    volley.OrBeaten(pikemen);
    Step charging = level.AddStep()
                        .On(thrown, TriggerType::STAY)
                        .Requires(shoot)
                        .Show("tutorial_tip_lvl2_charge_how_to_use", {"skills/charge"})
                        .Review()
                        .Deactivate(atPilums)
                        .Activate(charge)
                        .Activate(atCharge);
    // The step after this asks only whether the pikemen are gone, not whether a charge did it. If
    // they fell earlier, strayMen follows directly.
    Step chargePikes = level.AddStep()
                           .After(charging)
                           .Show("tutorial_tip_lvl2_charge_pikes", {"skills/charge"})
                           .Order();

    // Recruits, and out
    Step strayMen = level.AddStep();
    OnceBeaten(level, strayMen, chargePikes, {&pikemen})
        .Show("tutorial_tip_lvl2_squadless_unit", {"skin/medallion_hoplite"})
        .Review()
        .Deactivate(atCharge)
        .Deactivate(atPikemen)
        .Activate(atStrays);
    Step takeUnits = level.AddStep()
                         .After(strayMen)
                         .Show("tutorial_tip_lvl2_take_units", {"skin/medallion_hoplite"})
                         .Order();
    // Once the strays' marker is gone, a full squad is enough: men left over when all 30 places
    // are taken do not block the way out.
    GOTriggerEvent &joined = AddEverywhere(level, "Joined");
    AddCondition<ConditionStraysGone>(joined).strays = &strays;
    Step toExit = level.AddStep()
                      .On(joined, TriggerType::STAY)
                      .Requires(takeUnits)
                      .Show("tutorial_tip_lvl2_go_to_point_exit", {"icons/flag"})
                      .Order()
                      .Deactivate(atStrays)
                      .Activate(atExit);
    // Adds the last two steps: the congratulations with the prize, for this lesson 150 SILVER and
    // 200 EXPIRIENCE, and then the end of the level.
    FinishAtExit(level, exit, toExit, atExit, "tutorial_tip_lvl2_congratulations");
}

} // namespace

SceneDefinition TrainingFieldScene() { return {"TrainingField", BuildTrainingField}; }

} // namespace lochos
