/*
 * Maps the text keys of the tutorial orders to what the trainee does for them, one table for each
 * training level, and plays the three levels in a row. Trainee::Follow runs the first entry whose
 * localized text appears in the order on screen, waits up to three seconds and runs it again while
 * that order stands. So an action here is a short step that must bear repeating: it looks at the
 * squad's present state and does whatever comes next. An order on screen that matches no entry
 * makes Follow throw.
 */
#include "play/players/trainee.h"

#include "ui/dialogs/tips_panel.h"

namespace lochos::test {

using enum FormationStats::Formations;

Orders YardOrders(Trainee &t) {
    // The lambdas outlive this call, but a capture of this reference stays bound to the driver
    // inside the game. The game and the trainee must outlive the table.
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
             // Form presses nothing once the squad is in ranks, so later bouts go straight on to
             // the heap.
             t.Form(RANKS);
             t.Equip("Shields", "shield_hoplon", "Shield");
         }},
        {"tutorial_tip_lvl1_reform_to_shields",
         [&] {
             // Equip leaves the bag open. OpenBag clicks only if the window is not yet as asked,
             // so a repeat does not open it again.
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
             // Must come before Face, which does nothing unless the squad is already in a phalanx.
             // If the change takes time, a later bout does the turning.
             t.Form(PHALANX);
             t.Face("Rush");
         }},
        {"tutorial_tip_lvl2_destroy_enemy_on_path",
         [&] {
             // The phalanx faces them and lets them come, from however far they were sent.
             t.Form(PHALANX);
             // Face leaves a squad alone that is already within 20 degrees of the enemy's bearing,
             // so repeated bouts do not keep turning it.
             t.Face("Rush");
         }},
        {"tutorial_tip_lvl2_go_to_point_2",
         [&] {
             t.Form(RANKS);
             t.MarchTo("SecondMark");
         }},
        {"tutorial_tip_lvl2_take_shields_and_attack",
         [&] {
             // One order asks for two things, and the worn shield tells which is due.
             if (!Trainee::Wears(EquipmentStats::TypeOfEquipment::SHIELD)) {
                 t.Equip("Shields", "shield_hoplon", "Shield");
             } else {
                 // Beat presses a man only where the play surface is on top, so the bag must not
                 // cover him.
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
             // Enemy gives null when the level has no such squad node; this bout then does
             // nothing.
             if (!pikes)
                 return;
             // With the pikes at (20, 40) the flank is (33, 40). While the squad is more than 4
             // away it is ordered to (33, 46); within 4 it uses the skill.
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
             // Two pieces again under one order: the armour until it is worn, then the helmet.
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
    // The button belongs to a dialog that may not be up yet, so this click waits for it.
    game.ui.ClickWhenReady("DialogButton1");
    game.WaitForScene(SceneIndex::LEVEL_TUTORIAL_1);
}

void TakeTheTraining(WholeGame &game) {
    AcceptTheOffer(game);
    Trainee trainee(game);
    // Follow returns only once the next scene is there, as no until is set on this trainee;
    // otherwise it throws. So each call can count on starting in its own level.
    trainee.Follow(YardOrders(trainee), SceneIndex::LEVEL_TUTORIAL_2);
    trainee.Follow(FieldOrders(trainee), SceneIndex::LEVEL_TUTORIAL_3);
    trainee.Follow(LandOrders(trainee), SceneIndex::MAIN_MENU);
}

} // namespace lochos::test
