/*
 * Checks the arithmetic of battle stats and the tools around it. A soldier's bare stats take in
 * equipment and formation through CalcStats, which caps some of them; ModifyStats then applies or
 * takes back temporary modifiers on the result. Further tests cover training values, the texts
 * that describe modifiers, terrain effects by carried mass, angle tables and the cooldown routine.
 * Most cases use the same bare soldier, so expected numbers can be worked out from his values.
 */
#include "battle/stats/formation_stats.h"
#include "battle/stats/terrain_modifier.h"
#include "battle/tools.h"
#include "data/progress/trained_stats.h"
#include "data/text/localized_strings.h"
#include "support/test_app.h"
#include "support/test_items.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using enum EquipmentStats::TypeOfEquipment;
using enum FormationStats::Formations;
using enum UnitStatsModifier::UseType;
using testing::ElementsAre;
using Weight = UnitStats::EquipmentWeight;

// In order: health, attack, defence, defence half sector, speed, acceleration, rotation speed and
// attack distance, then a value no test here changes, and charge damage.
const UnitStats BARE(100, 0.5F, 0.4F, 60, 40, 30, 400, 1, 0.5F, 2);

std::vector<std::string> ValuesOf(const Description::Lines &lines) {
    std::vector<std::string> values;
    for (const auto &line : lines)
        values.push_back(line.description);
    return values;
}

TEST(UnitStats, FoldsInEquipmentAndFormation) {
    // Bonuses named add... are mostly shares of the bare value and are summed before use: speed is
    // 40 * (1 - 0.1 - 0.15) = 30. Wear lowers the helmet's armour and missile block to 0.7 but
    // leaves its mass and its penalties whole.
    const std::array kit{EquipmentStats{.type = HEAD,
                                        .durability = EquipmentStats::Durability::WORN,
                                        .mass = 2,
                                        .addDefenceHalfSector = -0.5F,
                                        .addSpeed = -0.1F,
                                        .armour = 5,
                                        .missileBlock = 0.1F},
                         EquipmentStats{.type = SHIELD,
                                        .mass = 7,
                                        .chargeImpact = 0.25F,
                                        .chargeDeflect = 0.5F,
                                        .addDefence = 0.5F,
                                        .addSpeed = -0.15F,
                                        .addAcceleretion = -0.5F,
                                        .armour = 4,
                                        .missileBlock = 0.4F},
                         EquipmentStats{.type = WEAPON,
                                        .canReformToFhalanx = true,
                                        .mass = 3,
                                        .attackDistance = 4,
                                        .addAttack = 0.2F,
                                        .addRotationSpeed = -0.5F,
                                        .damage = {10, 2},
                                        .addChargeDamage = 0.5F}};

    struct Row {
        FormationStats::Formations formation;
        float attack, defence, sector, block, damage, reach, speed, turning, impact, deflect;
    };
    // Attack is 0.5 * 1.2 = 0.6, and ranks add a tenth for 0.66. The shield's missile block counts
    // half unless shields are raised: 0.1 * 0.7 + 0.4 / 2 = 0.27 against 0.07 + 0.4 = 0.47.
    for (const Row &row : {Row{RANKS, 0.66F, 0.6F, 30, 0.27F, 10, 1, 30, 200, 1.25F, 1},
                           Row{PHALANX, 0.6F, 0.66F, 15, 0.27F, 19, 4, 6, 9, 1.25F, 1},
                           Row{RISEDSHIELDS, 0.3F, 0.12F, 30, 0.47F, 10, 1, 30, 200, 1, 0.3F}}) {
        SCOPED_TRACE(NameOf(row.formation));
        const UnitStats got = UnitStats::CalcStats(BARE, kit, FormationStats::Of(row.formation));
        EXPECT_THAT(
            (std::array{got.attack, got.defence, got.defenceHalfSector, got.missileBlock,
                        got.damage.baseDamage, got.attackDistance, got.speed, got.rotationSpeed,
                        got.chargeImpact, got.chargeDeflect}),
            testing::Pointwise(testing::FloatNear(1e-4F),
                               {row.attack, row.defence, row.sector, row.block, row.damage,
                                row.reach, row.speed, row.turning, row.impact, row.deflect}));
        // These do not depend on the formation. Armour is 5 * 0.7 + 4 = 7.5 and charge damage is 2
        // * 1.5 = 3.
        EXPECT_THAT((std::array{got.health, got.equipmentMass, got.armour, got.damage.armourDamage,
                                got.acceleration, got.unitChargeAddDamage}),
                    ElementsAre(100, 12, 7.5F, 2, 15, 3));
    }
}

TEST(UnitStats, OnlyAPikeIsShortenedOutsideAPhalanx) {
    struct Row {
        const char *kind;
        bool phalanx, phalanxInFight;
        std::array<float, 3> reach;
    };
    // A pike is recognised by its two flags: it may form a phalanx, but not in a fight. Outside
    // the phalanx its bearer is left with his bare reach of 1.
    for (const Row &row :
         {Row{"spear", true, true, {2.5F, 2.5F, 2.5F}}, Row{"pike", true, false, {1, 2.5F, 1}},
          Row{"sword", false, false, {2.5F, 2.5F, 2.5F}}}) {
        const std::array weapon{EquipmentStats{.type = WEAPON,
                                               .canReformToFhalanx = row.phalanx,
                                               .canReformToPhalanxInFight = row.phalanxInFight,
                                               .attackDistance = 2.5F}};
        std::array<float, 3> reach{};
        // The formation's numeric value is the index into the row, so the middle entry of reach
        // belongs to the phalanx.
        for (const auto formation : {RANKS, PHALANX, RISEDSHIELDS})
            reach.at(static_cast<std::size_t>(formation)) =
                UnitStats::CalcStats(BARE, weapon, FormationStats::Of(formation)).attackDistance;
        EXPECT_EQ(reach, row.reach) << row.kind;
    }
}

TEST(UnitStats, CapsOnlyBeforeModifiersWhichCanBeTakenBack) {
    const std::array kit{EquipmentStats{.addAttack = 2, .addDefence = 2, .missileBlock = 2}};
    // Uncapped, attack would be 0.5 * 3 = 1.5 before the formation bonus and defence 0.4 * 3 =
    // 1.2; both stop at 0.9.
    const UnitStats capped = UnitStats::CalcStats(BARE, kit, FormationStats::Ranks());
    EXPECT_THAT((std::array{capped.attack, capped.defence, capped.missileBlock}),
                ElementsAre(0.9F, 0.9F, 0.95F));

    constexpr auto ADD = UnitStatsModifier::Modifyer::ValueType::ADD;
    // Without ADD a value is a share, so attack 1 doubles the stat. The health entry has no effect
    // in ModifyStats, and the expected health stays as it was.
    const UnitStatsModifier fury{
        .health = {ADD, 50}, .armour = {ADD, 3}, .attack = {.value = 1}, .chargeDamage = {ADD, 1}};
    UnitStats expected = capped;
    expected.armour = 3;
    expected.attack = 1.8F;
    expected.unitChargeAddDamage = 3;
    EXPECT_EQ(UnitStats::ModifyStats(capped, fury, APPLY), expected);
    // Taking the modifier back divides 1.8 by 2 and gives 0.9 again. If applying it had capped the
    // attack at 0.9, this would end at 0.45 and the soldier would lose attack with each use.
    EXPECT_EQ(UnitStats::ModifyStats(expected, fury, REJECT), capped);
}

TEST(UnitStats, TrainingReplacesSixValues) {
    DSUnitStats trained;
    trained.aceleration.SetValue(50);
    trained.defence.SetValue(9);
    // Health, attack, defence, speed, acceleration and rotation speed come from the record,
    // including those left at its defaults, such as attack 0.4. A trained defence of 9 is held to
    // 0.7.
    EXPECT_EQ(UnitStats::RewriteStats(BARE, trained),
              UnitStats(100, 0.4F, 0.7F, 60, 35, 50, 360, 1, 0.5F, 2));
}

TEST(UnitStats, ModifiersAndFormationsDescribeThemselves) {
    const test::TestApp app(test::ItemStage());
    // The flag at the end of a line tells a gain from a loss. An added health of 0.155 keeps its
    // decimal, while a share is marked as being of the base.
    const UnitStatsModifier modifier{
        .health = {UnitStatsModifier::Modifyer::ValueType::ADD, 0.155F}, .speed = {.value = -0.8F}};
    EXPECT_EQ(modifier.GetDescription().stats,
              (Description::Lines{{LocalizedStrings::health(), "+15.5%", true},
                                  {LocalizedStrings::speed(), "-80% of base", false}}));

    const std::string of = "% " + LocalizedStrings::currentValue();
    EXPECT_THAT(ValuesOf(FormationStats::Phalanx().GetModifiers()),
                ElementsAre("-80" + of, "-96" + of, "+90" + of, "+10" + of));
    EXPECT_THAT(ValuesOf(FormationStats::RisedShields().GetDescription().stats),
                ElementsAre("-50" + of, "-80" + of, "-20%"));
}

TEST(Terrain, WeightClassesIncludeTheirUpperBound) {
    // The bounds are 5, 12, 17 and 22, each still in the lighter class. A negative mass falls into
    // the lightest.
    for (const auto &[mass, weight] : {std::pair{-1.0F, Weight::VERY_LIGHT},
                                       {5, Weight::VERY_LIGHT},
                                       {5.01F, Weight::LIGHT},
                                       {12, Weight::LIGHT},
                                       {17, Weight::MEDIUM},
                                       {22, Weight::HEAVY},
                                       {22.5F, Weight::VERY_HEAVY}})
        EXPECT_EQ(Tools::Others::GetWeightByMass(mass), weight) << mass;
}

TEST(Terrain, BadGroundSlowsHeavierSoldiersMore) {
    const test::TestApp app(test::ItemStage());
    for (const char *name : {"grass", "dirt", "water_light", "forest_light", "forest"}) {
        // Starting from 0 makes even the lightest class prove a real slowdown, and the strict
        // comparison makes each of the five classes slower than the one before.
        float lighter = 0;
        for (const float mass : {5.0F, 12.0F, 17.0F, 22.0F, 23.0F}) {
            const auto &effect =
                SOTerrainStatsModifier::Load(name).GetModifierByEquipmentMass(mass);
            EXPECT_LT(effect.speed.value, lighter) << name << ' ' << mass;
            EXPECT_TRUE(effect.uiInfo.icon);
            lighter = effect.speed.value;
        }
    }
}

TEST(Tools, TablesTakeAnglesDownToTheirStep) {
    const test::TestApp app;
    // The step is 5 degrees and angles go down, not to the nearest: 44 reads the entry for 40, and
    // -88 the one for -90.
    EXPECT_NEAR(Tools::Math::Sin(44), std::sin(40 * DEG_TO_RAD), 1e-6);
    EXPECT_NEAR(Tools::Math::Sin(-88), -1, 1e-6);
    EXPECT_EQ(Tools::Math::IndexByDegree(359.9F), 71);
    // Only 51 whole steps of 7 fit into 360, so the last entry is 350. 359 / 7 gives index 51, one
    // past the end, and is held to that entry.
    Tools::Math::SetDegree(7);
    EXPECT_NEAR(Tools::Math::Cos(359), std::cos(350 * DEG_TO_RAD), 1e-5);
}

TEST(Tools, CooldownCountsDownBetweenItsCallbacks) {
    test::TestApp app;
    std::vector<std::string> seen;
    const auto note = [&seen](const std::string &text) { seen.push_back(text); };
    Node::Create("Host").Add<Component>().StartRoutine(Tools::Others::Cooldown(
        2, [&] { note("start"); }, [&] { note("end"); }, note, "0.", 1));
    // The first text is already there when StartRoutine returns, before any time has passed.
    EXPECT_THAT(seen, ElementsAre("start", "2"));
    app.Seconds(2.2F);
    // The text is cleared before the end callback runs, so that callback can rely on the countdown
    // being gone.
    EXPECT_THAT(seen, ElementsAre("start", "2", "1", "", "end"));

    // Without a step the whole time is one.
    seen.clear();
    // The start callback may be null.
    Node::Create("Host").Add<Component>().StartRoutine(Tools::Others::Cooldown(
        1, nullptr, [&] { note("end"); }, note, "0.", 0));
    app.Seconds(1.1F);
    EXPECT_THAT(seen, ElementsAre("1", "", "end"));
}

} // namespace
} // namespace lochos
