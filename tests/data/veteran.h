/*
 * Fills a progress record with one fixed set of values for the tests that save, load and merge it.
 * Those tests compare with the same numbers, so a change here has to be made there as well.
 */
#pragma once

#include "battle/items/inventory.h"
#include "data/progress/player_progress.h"
#include "support/test_items.h"

namespace lochos::test {

/// Gives every part of the record something other than its defaults. Needs an ItemStage.
inline void MakeVeteran(PlayerProgress &progress) {
    progress.Flags().isTutorialCompleted.SetFlag(true);
    progress.Flags().avalaibleTutorialLevel = SceneIndex::LEVEL_TUTORIAL_3;
    progress.Score().gold.SetValue(12);
    progress.Score().silver.SetValue(340.5F);
    progress.Stats().attack.SetValue(0.55F);
    progress.GetEquipment().AllowThisEquipment(Pieces("body_chainmail").equipmentStats);
    // Four steps use up the first ground, so the fifth lands on the first level of the second,
    // with a whole level of 5.
    for (int level = 0; level < 5; ++level)
        progress.Level().NextLevel();

    Skill &skill = Item::Load<Skill>("drill");
    const auto upgrade = std::make_shared<DSPlayerSkill::SkillUpgrade>(3);
    // The path leads through the skill's stats to the number that the upgrade raises.
    upgrade->FieldName = "damage/baseDamage";
    upgrade->AdditionalValuePerLevel = 1.5F;
    upgrade->level = 2;
    progress.Skills().skills = {std::make_shared<DSPlayerSkill>(skill.id)};
    progress.Skills().skills[0]->upgrades = {upgrade};
    progress.Skills().firstSkill->SetSkill(&skill);

    Inventory inventory;
    inventory.body = &Item::Load<Equipment>("body_chainmail");
    inventory.weapon = &Item::Load<Equipment>("weapon_kopis");
    EquipmentStack loot = Pieces("helmet_imperial", 11);
    loot.equipmentStats.durability = EquipmentStats::Durability::WORN;
    inventory.SetCell(1, &loot);
    // 18 is below the 30 to which loading cuts a stack of darts, so the count comes back
    // unchanged.
    const ConsumableStack darts(&Item::Load<Consumable>("darts"), nullptr, 18);
    inventory.SetSecondConsumable(&darts);
    progress.GetSquad().SetSquadValues(inventory, {100, 62.5F, 3});
}

} // namespace lochos::test
