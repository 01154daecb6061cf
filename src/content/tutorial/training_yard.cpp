/*
 * Builds the scene of one lesson: the yard with its squad and equipment first, then the marks and
 * pointers, then the script as one chain of steps. Where the player has to act, a step made with
 * Order gives the task, and the next one waits On a trigger and Requires the order to have run.
 * Where there is just another card to read, the next step is tied on with After. Each link takes
 * the Step of an earlier statement, so the steps are written in the order they are played.
 * Building leaves nodes and step entries behind, which the tutorial panel then works through.
 */
#include "battle/squad/squad.h"
#include "content/tutorial/training_levels.h"
#include "content/tutorial/training_places.h"
#include "level/tutorial/hint_pointer.h"
#include "ui/hud/formation_button.h"

namespace lochos {
namespace {

using namespace training;
using namespace tutorial;

// The first lesson. Each step waits for the one before it, and every condition is asked again
// and again wherever the squad stands, so that doing a thing early, undoing it or walking off never
// leaves a step without its way on.
void BuildTrainingYard(Node &root) {
    TrainingLevel level = BuildTrainingLevel(root, SceneIndex::LEVEL_TUTORIAL_1);
    // The blocks go in before anything asks for a marker: PlacePlayer needs "Start" from them, and
    // Marker throws on a name that no block has.
    PlaceBlocks(level, {"Training yard (1)", "Training yard (2)"});
    // The men start with knives and no shield, so that the later waits for a spear and a shield
    // are not met from the outset. Thirty is the full strength, which leaves no room for stray
    // soldiers.
    PlacePlayer(level, {.men = 30, .weapon = "weapon_knife"});

    const Hud &hud = level.level.controls;
    // The results are dereferenced at once, so the HUD must hold nodes of exactly these names.
    Node &bag = *level.level.hud.FindDescendant("Bag");
    Node &bagWindow = *level.level.hud.FindDescendant("BagWindow");
    Node &minimap = level.level.minimap;

    const Node &firstMark = Marker(level, "FirstMark");
    const Node &farMark = Marker(level, "FarMark");
    Node &spears = Marker(level, "Spears");
    Node &shields = Marker(level, "Shields");
    const Node &campGate = Marker(level, "CampGate");
    const Node &trap = Marker(level, "ArrowTrap");
    Node &exit = Marker(level, "Exit");
    // The default heap is 32 pieces, so 30 men can all be armed and 2 are left over.
    LayEquipment(spears, "weapon_doru");
    LayEquipment(shields, "shield_hoplon");
    AddGate(exit);
    AddArrowTrap(level, "Archers", trap.Position(), {90, 18});

    // The marks are made up front so that one step can switch a mark on and a later one switch it
    // off. The default ring radius is 6; the heaps get 4 and the gate 8.
    Node &atFirstMark = AddMark(level, firstMark.Position());
    Node &atFarMark = AddMark(level, farMark.Position());
    Node &atSpears = AddMark(level, spears.Position(), 4);
    Node &atShields = AddMark(level, shields.Position(), 4);
    // The same marker also places the "ThroughTheGate" area below. Its centre lies 30 units north
    // and it is 70 deep, so it runs from 5 units before the gate to 65 beyond it.
    Node &atGate = AddMark(level, campGate.Position(), 8);
    Node &atExit = AddMark(level, exit.Position());
    Node &atZoom = AddPointer(level, *hud.zoom, Align::Left);
    Node &atMinimap = AddPointer(level, minimap, Align::Left);
    // This pointer serves twice, for opening the bag and for closing it, and the dial's serves
    // both the phalanx and the shields. The step that follows each order therefore has to switch
    // the pointer off again.
    Node &atBag = AddPointer(level, bag, Align::Bottom);
    Node &atFormation = AddPointer(level, *hud.formation, Align::Left);
    // The open dial's cells stand where the pointer does.
    if (const auto *dial = hud.formation->GetInChildren<FormationButton>(Node::Search::All))
        atFormation.Require<HintPointer>().hiddenWhile = dial->ranksCell;
    Node &atProperties = AddPointer(level, *hud.properties, Align::Bottom, "FormationProperty");

    // March
    // The controls come as they are taught. Those of skills and pilums stay away: the squad has
    // none of them yet.
    for (Node *control : {hud.health.Get(), hud.panels.Get(), hud.properties.Get(), hud.zoom.Get(),
                          hud.formation.Get(), &bag, &minimap})
        control->SetActive(false);
    // No step below switches the actions back on, unlike the zoom, minimap, bag, formation and
    // properties controls, each of which has a step that Activates it. A control added to the list
    // above needs such a step too, if this lesson is to show it.
    for (const Ref<Node> &action : hud.actions)
        action->SetActive(false);

    // The whole chain hangs on this step: it is the one tied to the start trigger, and the others
    // are reached from it through After or Requires.
    Step welcome = level.AddStep().AtStart().Show("tutorial_tip_lvl1_tutorial_welcome",
                                                  {"skin/medallion_hoplite"});
    // The zoom control is switched on together with its pointer, since the pointer needs something
    // visible to stand at.
    Step basic = level.AddStep()
                     .After(welcome)
                     .Show("tutorial_tip_lvl1_basic", {"markers/order_target"})
                     .Review()
                     .Activate(*hud.zoom)
                     .Activate(atZoom);
    Step goToPoint = level.AddStep()
                         .After(basic)
                         .Show("tutorial_tip_lvl1_go_to_point", {"markers/order_target"})
                         .Order()
                         .Deactivate(atZoom)
                         .Activate(atFirstMark);
    // The area's radius of 6 matches the ring on the ground. STAY keeps reporting a squad that is
    // already standing there when the order comes, whereas an entry would have been over by then
    // and the lesson would wait on.
    Step ranks =
        level.AddStep()
            .On(AddRoundArea(level, "AtFirstMark", firstMark.Position(), 6), TriggerType::STAY)
            .Requires(goToPoint)
            .Show("tutorial_tip_lvl1_squad_ranks_movement", {"icons/formation_ranks"})
            .Review()
            .Deactivate(atFirstMark);

    // The minimap
    Step minimapInfo = level.AddStep()
                           .After(ranks)
                           .Show("tutorial_tip_lvl1_minimap_info", {"icons/map"})
                           .Activate(minimap)
                           .Activate(atMinimap);
    Step minimapUse = level.AddStep()
                          .After(minimapInfo)
                          .Show("tutorial_tip_lvl1_minimap_how_to_use", {"icons/map"})
                          .Review();
    // A mark brings a dot on the minimap as well as the ring, so the far one is switched on after
    // the minimap has been shown and explained.
    Step openMinimap = level.AddStep()
                           .After(minimapUse)
                           .Show("tutorial_tip_lvl1_open_minimap", {"icons/minimap_dot"})
                           .Order()
                           .Activate(atFarMark);
    // The area reaches 9 units while the ring shows 6, so a squad that halts up to 3 units outside
    // the ring still counts as arrived. The minimap's pointer stays up until then, through the
    // whole march.
    Step dropped =
        level.AddStep()
            .On(AddRoundArea(level, "AtFarMark", farMark.Position(), 9), TriggerType::STAY)
            .Requires(openMinimap)
            .Show("tutorial_tip_lvl1_dropped_equipment", {"items/equipment_weapon_doru"})
            .Review()
            .Deactivate(atMinimap)
            .Deactivate(atFarMark);

    // Arms
    Step bagInfo = level.AddStep()
                       .After(dropped)
                       .Show("tutorial_tip_lvl1_how_to_open_inventory", {"icons/bag"})
                       .Review()
                       .Activate(bag);
    Step openBag = level.AddStep()
                       .After(bagInfo)
                       .Show("tutorial_tip_lvl1_open_inventory", {"icons/bag"})
                       .Order()
                       .Activate(atBag);
    // The trigger covers the level and its condition holds while the bag's window is shown. It
    // describes a state, not a click, so a bag that is already open when openBag runs is noticed
    // as well.
    GOTriggerEvent &bagOpen = AddEverywhere(level, "BagOpen");
    AddCondition<ConditionShown>(bagOpen).node = &bagWindow;
    Step drag = level.AddStep()
                    .On(bagOpen, TriggerType::STAY)
                    .Requires(openBag)
                    .Show("tutorial_tip_lvl1_drag_equipment", {"icons/slot_weapon"})
                    .Review()
                    .Deactivate(atBag);
    Step takeSpears = level.AddStep()
                          .After(drag)
                          .Show("tutorial_tip_lvl1_take_a_spears", {"items/equipment_weapon_doru"})
                          .Order()
                          .Activate(atSpears);
    // What counts is having the spears, not picking them up at this moment: a squad that took them
    // before the order moves on at once.
    GOTriggerEvent &armed = AddEverywhere(level, "Armed");
    AddCondition<TriggerConstraintSpearInPlayerInventory>(armed);
    Step pieceStats = level.AddStep()
                          .On(armed, TriggerType::STAY)
                          .Requires(takeSpears)
                          .Show("tutorial_tip_lvl1_watch_equipment_stats", {"icons/info"})
                          .Review()
                          .Deactivate(atSpears);
    Step squadStats = level.AddStep()
                          .After(pieceStats)
                          .Show("tutorial_tip_lvl1_watch_squad_stats", {"icons/attack"})
                          .Review();
    // The drag step switched the bag's pointer off, so it is switched on again here for the
    // opposite task.
    Step closeBag = level.AddStep()
                        .After(squadStats)
                        .Show("tutorial_tip_lvl1_close_inventory", {"icons/bag"})
                        .Order()
                        .Activate(atBag);
    // The reverse of "BagOpen". It is true from the start of the level, before the bag was ever
    // opened, so on its own it proves nothing; it is the Requires(closeBag) of the next step that
    // keeps it from acting early.
    GOTriggerEvent &bagShut = AddEverywhere(level, "BagShut");
    auto &shut = AddCondition<ConditionShown>(bagShut);
    shut.node = &bagWindow;
    shut.shown = false;

    // Formations
    Step dependence =
        level.AddStep()
            .On(bagShut, TriggerType::STAY)
            .Requires(closeBag)
            .Show("tutorial_tip_lvl1_other_formations_dependedn", {"icons/formation_phalanx"})
            .Review()
            .Deactivate(atBag)
            .Activate(*hud.formation);
    Step reform = level.AddStep()
                      .After(dependence)
                      .Show("tutorial_tip_lvl1_how_to_reform_squad", {"icons/formation_ranks"})
                      .Review()
                      .Activate(atFormation);
    Step toPhalanx = level.AddStep()
                         .After(reform)
                         .Show("tutorial_tip_lvl1_reform_to_phalanx", {"icons/formation_phalanx"})
                         .Order();
    // Again a state: a squad that formed the phalanx as soon as the dial appeared, while the cards
    // were still being read, satisfies this without reforming.
    GOTriggerEvent &inPhalanx = AddEverywhere(level, "InPhalanx");
    AddCondition<TriggerConstraintPlayeFormationPhalanx>(inPhalanx);
    Step phalanx = level.AddStep()
                       .On(inPhalanx, TriggerType::STAY)
                       .Requires(toPhalanx)
                       .Show("tutorial_tip_lvl1_form_info_phalanx", {"icons/formation_phalanx"})
                       .Review()
                       .Deactivate(atFormation);
    Step phalanxMarch =
        level.AddStep()
            .After(phalanx)
            .Show("tutorial_tip_lvl1_squad_phalanx_movement", {"markers/direction_arrow"})
            .Review();
    Step sideways = level.AddStep()
                        .After(phalanxMarch)
                        .Show("tutorial_tip_lvl1_phalanx_side_movement", {"markers/chevron"})
                        .Review();
    Step takeShields =
        level.AddStep()
            .After(sideways)
            .Show("tutorial_tip_lvl1_take_a_shields", {"items/equipment_shield_hoplon"})
            .Order()
            .Activate(atShields);
    GOTriggerEvent &shielded = AddEverywhere(level, "Shielded");
    AddCondition<TriggerConstraintShieldInPlayerInventory>(shielded);
    // Answer to one order and itself the next order, with no card to review in between. It takes
    // down the mark at the shields and brings back the dial's pointer, which the phalanx step had
    // switched off.
    Step toShields = level.AddStep()
                         .On(shielded, TriggerType::STAY)
                         .Requires(takeShields)
                         .Show("tutorial_tip_lvl1_reform_to_shields", {"icons/formation_shields"})
                         .Order()
                         .Deactivate(atShields)
                         .Activate(atFormation);
    GOTriggerEvent &raised = AddEverywhere(level, "ShieldsRaised");
    AddCondition<TriggerConstraintPlayeFormationShields>(raised);
    Step shieldsInfo = level.AddStep()
                           .On(raised, TriggerType::STAY)
                           .Requires(toShields)
                           .Show("tutorial_tip_lvl1_form_info_shields", {"icons/formation_shields"})
                           .Review()
                           .Deactivate(atFormation);
    Step shieldsMarch = level.AddStep()
                            .After(shieldsInfo)
                            .Show("tutorial_tip_lvl1_squad_shields_movement", {"icons/speed"})
                            .Review();
    // The ranks are explained without being asked for, so no condition follows and the squad may
    // still be standing behind its shields when the next step comes.
    Step ranksInfo = level.AddStep()
                         .After(shieldsMarch)
                         .Show("tutorial_tip_lvl1_form_info_ranks", {"icons/formation_ranks"})
                         .Review();

    // What bears on the squad
    Step properties = level.AddStep()
                          .After(ranksInfo)
                          .Show("tutorial_tip_lvl1_squad_modifyer_panel", {"icons/modifier_up"})
                          .Review()
                          .Activate(*hud.properties);
    Step openProperty = level.AddStep()
                            .After(properties)
                            .Show("tutorial_tip_lvl1_open_squad_modifyer_stats", {"icons/info"})
                            .Order()
                            .Activate(atProperties);
    // Holds while a description is open. Together with "Read" below it splits one action in two,
    // opening and closing, so that the player has the text before him before the lesson goes on.
    GOTriggerEvent &described = AddEverywhere(level, "Described");
    AddCondition<ConditionTipShown>(described);
    Step readProperty = level.AddStep()
                            .On(described, TriggerType::STAY)
                            .Requires(openProperty)
                            .Show("tutorial_tip_lvl1_read_modifyer_panel", {"icons/info"})
                            .Order()
                            .Deactivate(atProperties);
    // True whenever no description is open, hence from the very start. Requires(readProperty) on
    // the step that listens gives it its meaning: one was opened, and has now been closed.
    GOTriggerEvent &read = AddEverywhere(level, "Read");
    AddCondition<ConditionTipShown>(read).shown = false;

    // The way out
    Step toGate = level.AddStep()
                      .On(read, TriggerType::STAY)
                      .Requires(readProperty)
                      .Show("tutorial_tip_lvl1_go_to_camp_exit", {"icons/flag"})
                      .Order()
                      .Activate(atGate);
    // All the north half counts as the gate, so that a squad already through it is not sent back.
    Step stakes =
        level.AddStep()
            .On(AddArea(level, "ThroughTheGate", campGate.Position() + Vec2{0, 30}, {100, 70}),
                TriggerType::STAY)
            .Requires(toGate)
            .Show("tutorial_tip_lvl1_barricades", {"icons/warning"})
            .Review()
            .Deactivate(atGate);
    Step arrows = level.AddStep()
                      .After(stakes)
                      .Show("tutorial_tip_lvl1_how_to_block_arrows", {"icons/arrows"})
                      .Review();
    Step toExit = level.AddStep()
                      .After(arrows)
                      .Show("tutorial_tip_lvl1_go_level_exit", {"icons/flag"})
                      .Order()
                      .Activate(atExit);
    // The ending is given toExit to wait for, so that reaching the exit before that order has run
    // does not finish the lesson, and atExit so that it can take the mark down.
    FinishAtExit(level, exit, toExit, atExit, "tutorial_tip_lvl1_congratulations");
}

} // namespace

// Hands over the builder as a function, not a finished scene: nothing is built until it is called
// with a root node.
SceneDefinition TrainingYardScene() { return {"TrainingYard", BuildTrainingYard}; }

} // namespace lochos
