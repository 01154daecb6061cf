/*
 * Checks battle items from worn equipment to skills and consumables: how stats are scaled,
 * stacked, stored, upgraded, priced and described. Most tests load their items by name through a
 * fixture that keeps an app running on the item stage. The wear test needs no app, since it builds
 * its stats by hand, and the last test sets up a whole game stage because a refusal depends on a
 * living squad and shows a toast. Expected numbers are written out as literals, so a change to the
 * item data or to the scaling must be matched here.
 */
#include "battle/items/inventory.h"
#include "data/progress/player_equipment.h"
#include "data/text/localized_strings.h"
#include "engine/storage/resources.h"
#include "engine/ui/label.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"
#include "support/test_items.h"
#include "ui/dialogs/toast.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace lochos {
namespace {

using enum EquipmentStats::Durability;
using test::DrillStats;
using test::Pieces;
using testing::EndsWith;
using testing::ThrowsMessage;
using Texts = LocalizedStrings;

class Items : public testing::Test {
    // Made anew for each test and before its body, so items can be loaded from the first line of a
    // test.
    test::TestApp _app{test::ItemStage()};
};

// The path "unlock" makes an upgrade that unlocks the skill instead of raising a number. The
// comparison has to stay above the move, which leaves the string with an unspecified value. The
// level is narrowed to eight bits, so 256 would become 0.
std::shared_ptr<DSPlayerSkill::SkillUpgrade> Upgrade(std::string path, float perLevel, int level) {
    auto upgrade = std::make_shared<DSPlayerSkill::SkillUpgrade>();
    upgrade->isUpgradeToUnlock = path == "unlock";
    upgrade->FieldName = std::move(path);
    upgrade->AdditionalValuePerLevel = perLevel;
    upgrade->level = static_cast<std::uint8_t>(level);
    return upgrade;
}

// The rows fix a factor of 0.7 for worn and 0.3 for damaged pieces. Cost drops its fraction but
// never falls below 1 here: 25 * 0.3 = 7.5 gives 7, and 1 * 0.3 = 0.3 gives 1. Armour is rounded
// to two places with halves going to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38.
TEST(EquipmentStats, WearScalesAndRounds) {
    struct Row {
        EquipmentStats::Durability wear;
        int cost, scaledCost;
        float armour, scaledArmour;
    };
    for (const Row &row : {Row{WORN, 10, 7, 2.5F, 1.75F}, Row{DAMAGED, 1, 1, 2.5F, 0.75F},
                           Row{NEW, 0, 1, 0.125F, 0.12F}, Row{NEW, 53, 53, 0.375F, 0.38F},
                           Row{DAMAGED, 25, 7, 0.09F, 0.03F}}) {
        const EquipmentStats piece{.durability = row.wear, .cost = row.cost, .armour = row.armour};
        EXPECT_EQ(piece.Cost(), row.scaledCost);
        // The floats are compared exactly, so the rounding must end on the very value of the
        // literal.
        EXPECT_EQ(piece.Armour(), row.scaledArmour);
    }
}

TEST_F(Items, StacksMergeOnlyTheSameMerchandise) {
    EquipmentStack stack = Pieces("weapon_doru", 2);
    EquipmentStack other = Pieces("weapon_doru", 1);
    // A different mass does not keep stacks apart, while the different durability set below does.
    other.equipmentStats.mass = 99;
    stack.PushItems(other);
    other.equipmentStats.durability = WORN;
    EXPECT_ANY_THROW(stack.PushItems(other));
    EXPECT_ANY_THROW(stack.PushItems(Pieces("shield_hoplon")));

    // The message counts 3 pieces, the 2 + 1 of the one accepted push, so the two refused pushes
    // added nothing.
    EXPECT_THAT([&] { stack.PopItems(4); },
                ThrowsMessage<std::exception>(EndsWith("(есть 3, пытаетесь взять 4")));
    // A negative count must be refused, since subtracting -2 would raise the stack from 3 to 5.
    EXPECT_ANY_THROW(stack.PopItems(-2));
    EXPECT_EQ(stack.Count(), 3);
    stack.PopItems(3);
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(Items, AStackOfEquipmentDescribesItself) {
    EquipmentStack stack = Pieces("weapon_wings_sarrisa", 4);
    // The whole stats are replaced, so fields left out here take their defaults; that is where the
    // mass of "0" below comes from.
    stack.equipmentStats = {.canReformToFhalanx = true,
                            .durability = WORN,
                            .addSpeed = -0.1F,
                            .cost = 10,
                            .damage = {5, 0},
                            .missileBlock = 0.5F};
    const Description description = stack.GetDescription();

    EXPECT_EQ(description.name, Texts::equipment_weapon_wings_sarrisa_name());
    EXPECT_EQ(description.constraints,
              (Description::Lines{
                  {Texts::attention(), Texts::weaponConstraint_cantReformPhalanxInFight()},
                  {Texts::attention(), Texts::weaponConstraint_cantUseShield()}}));
    // Wear of 0.7 lowers damage from 5 to 3.5 and missile block from 50% to 35%, but leaves the
    // speed penalty at its full 10%. The lines are compared in order.
    EXPECT_EQ(description.stats, (Description::Lines{{Texts::mass(), "0", true},
                                                     {Texts::speed(), "-10% of base", false},
                                                     {Texts::baseDamage(), "3.5", true},
                                                     {Texts::missileBlock(), "35%", true}}));
    EXPECT_EQ(description.condition.value().value, Description::ConditionsInfo::Conditions::MEDIUM);
    EXPECT_EQ(description.cost.value().costPerOne, 7);
    // The price of one is 10 * 0.7 = 7, and four of them make 28. The arrow is fine here because
    // value() above has already thrown if there is no cost.
    EXPECT_EQ(description.cost->costAll, 28);
    EXPECT_EQ(description.cost->costCurrency, Currency::GOLD);
    // Having no shield gives no cost entry at all, not one with the lowest price of 1.
    EXPECT_FALSE(Pieces("shield_none").GetDescription().cost);
}

TEST_F(Items, EveryPieceOfTheTextsExistsAndTheStartingKitFormsAPhalanx) {
    const auto pieces = Resources::Get().LoadAllComponents<Equipment>(Equipment::FOLDER);
    EXPECT_EQ(std::ssize(pieces), std::ranges::count_if(Texts::Keys(), [](std::string_view key) {
                  return key.starts_with("equipment_") && key.ends_with("_name");
              }));

    std::vector<std::string> allowed;
    for (const Equipment *piece : pieces) {
        // A default-constructed DSPlayerEquipment stands for a player who has gained nothing yet.
        if (!DSPlayerEquipment().IsThisEquipmantAllowed(piece->stats))
            continue;
        allowed.push_back(piece->GetNode().Name());
        EXPECT_THAT(piece->stats.GetDescription().constraints, testing::IsEmpty());
    }
    // ElementsAre also checks the order in which the pieces were loaded.
    EXPECT_THAT(allowed, testing::ElementsAre("shield_hoplon", "weapon_doru"));
}

TEST_F(Items, InventorySlotsKeepTheirStacksAndCopyWhatTheyAreGiven) {
    Inventory inventory;
    inventory.shield = &Item::Load<Equipment>("shield_hoplon");
    inventory.weapon = &Item::Load<Equipment>("weapon_doru");
    std::vector<const EquipmentStack *> changed;
    // Addresses are recorded, not contents, so that the end of the test can tell which slot's
    // stack reported a change.
    inventory.OnEquipmentChanged.Add(nullptr,
                                     [&](const auto &stack) { changed.push_back(&stack); });

    // Taken once and kept through both changes below: the slot refills the same stack object, so a
    // holder sees the new shield without asking again.
    const auto shield = inventory.Shield();
    EquipmentStack scuta = Pieces("shield_scutum", 30);
    inventory.SetShield(&scuta);
    EXPECT_TRUE(shield->equipmentStats.Equals(scuta.equipmentStats));
    // The slot takes over the kind of equipment, not the 30 pieces.
    EXPECT_EQ(shield->Count(), 0);
    inventory.SetShield(nullptr);
    EXPECT_TRUE(shield->equipmentStats.empty);
    // A shield may be taken away, but a weapon may not, and the refused call leaves the old one in
    // place.
    EXPECT_ANY_THROW(inventory.SetWeapon(nullptr));
    EXPECT_FALSE(inventory.Weapon()->equipmentStats.empty);

    inventory.SetCell(2, &scuta);
    // The source drops to 20 while the cell keeps 30, which shows that the cell holds a copy.
    scuta.PopItems(10);
    EXPECT_EQ(inventory[2]->Count(), 30);
    EXPECT_ANY_THROW(inventory[3]);
    // Two reports, one for each SetShield call; the refused weapon and the filled cell send none.
    EXPECT_THAT(changed, testing::ElementsAre(shield.get(), shield.get()));
}

TEST_F(Items, UpgradesRaiseFieldsByPathAndUnlock) {
    const Skill &skill = Item::Load<Skill>("drill");
    // Returns the stats by value, so they do not depend on how long the result of
    // CalcUpgradedStats lives.
    const auto upgraded = [&](const DSPlayerSkill::UpgradeList &upgrades) {
        return *skill.CalcUpgradedStats(upgrades)->As<DrillStats>();
    };

    // Each upgrade adds its step times its level, and those on the same field add up: 0.5 * 3 + 1
    // * 1 = 2.5. Empty parts of a path are skipped, and an empty path changes nothing.
    const DrillStats stats = upgraded(
        {Upgrade("damage/baseDamage", 0.5F, 3), Upgrade("/damage//baseDamage", 1, 1),
         Upgrade("phase/attack/value", 0.25F, 2), Upgrade("", 9, 9), Upgrade("unlock", 9, 1)});
    EXPECT_EQ(stats.damage, (Damage{12.5F, 2}));
    EXPECT_EQ(stats.phase.attack.value, 0.5F);
    EXPECT_TRUE(stats.unlocked);
    EXPECT_FALSE(upgraded({Upgrade("unlock", 0, 0)}).unlocked);
    EXPECT_EQ(upgraded({Upgrade("arrows", 0.5F, 1)}).arrows, 2);
    // Adding 0.5 gives 2 and adding 1.5 gives 4. Halves go to the even number; cutting them off or
    // always rounding up would put the two results only 1 apart.
    EXPECT_EQ(upgraded({Upgrade("arrows", 0.5F, 3)}).arrows, 4);

    // The message names the path up to the part that was not found, without the rest.
    EXPECT_THAT([&] { upgraded({Upgrade("damage/fire/value", 1, 1)}); },
                ThrowsMessage<std::exception>("Такого поля не существует: damage/fire"));
    // A path must end on a number: a group of fields, a flag, and a step below a number are all
    // refused.
    for (const char *path : {"damage", "unlocked", "arrows/value"})
        EXPECT_ANY_THROW(upgraded({Upgrade(path, 1, 1)})) << path;
    // 3e9 is more than a 32-bit int can hold, and must throw instead of wrapping.
    EXPECT_ANY_THROW(upgraded({Upgrade("arrows", 3e9F, 1)}));
}

TEST_F(Items, ASkillStackJoinsTheSkillsDescriptionToItsStats) {
    SkillStack stack(&Item::Load<Skill>("drill"));
    ASSERT_TRUE(stack.SkillStats());
    const Description description = stack.GetDescription();
    EXPECT_EQ(description.constraints.at(0).description, Texts::cant_use_in_this_formations() +
                                                             Texts::formation_phalanx_name() +
                                                             ", " + Texts::formation_ranks_name());
    EXPECT_EQ(description.stats.size(), 1U);
    EXPECT_EQ(description.useType, Texts::executable_use_type_click());
    EXPECT_TRUE(description.icon);
}

// The others say that they are worth nothing.
TEST_F(Items, OnlyFullOrGoldenStacksOfConsumablesHaveAPrice) {
    struct Row {
        const char *name;
        int count;
        std::optional<int> perOne, all;
    };
    // The price belongs to the stack, and that of one piece is derived from it without the
    // fraction: 100 / 30 gives 3, 100 / 8 gives 12. An empty gilded stack keeps its 100 but has no
    // price per piece, as there is nothing to divide by.
    for (const Row &row : {Row{"darts", 30, 3, 100}, Row{"darts", 29, {}, {}},
                           Row{"gilded_darts", 8, 12, 100}, Row{"gilded_darts", 0, {}, 100}}) {
        Consumable &item = Item::Load<Consumable>(row.name);
        const Description description =
            ConsumableStack(&item, item.DefaultStats(), row.count).GetDescription();
        // A missing cost becomes an empty one, so both prices compare as unset.
        const auto cost = description.cost.value_or(Description::CostInfo{});
        EXPECT_EQ(cost.costPerOne, row.perOne) << row.name << row.count;
        EXPECT_EQ(cost.costAll, row.all) << row.name << row.count;
        const bool warned = std::ranges::any_of(description.constraints, [](const auto &line) {
            return line.description == Texts::opened_stack_worthless();
        });
        EXPECT_EQ(warned, !row.all) << row.name << row.count;
    }
}

TEST(Executable, IsRefusedWithAToastInAForbiddenFormation) {
    // Has no stats of its own, so only the check shared by executables decides the outcome.
    struct Drill : Skill {
        ExecutableStatsPtr DefaultStats() const override { return nullptr; }
    };
    test::GameStage stage;
    auto &skill = Node::Create("Drill").Add<Drill>();
    skill.cantExecute = {FormationStats::Formations::PHALANX};
    Squad &squad = test::SpawnSquad({.count = 2});
    stage.Frames(2);

    skill.Init({.owner = &squad});
    EXPECT_TRUE(skill.Execute(nullptr));
    EXPECT_FALSE(Toast::Instance()->GetNode().IsActive());
    // The formation changes after Init, so Execute must look at it at the moment of use.
    squad.SetCurrentFormation(FormationStats::Formations::PHALANX);
    EXPECT_FALSE(skill.Execute(nullptr));
    EXPECT_EQ(Toast::Instance()->text->Text(), Texts::toast_cant_use_skill_in_this_formation());
}

} // namespace
} // namespace lochos
