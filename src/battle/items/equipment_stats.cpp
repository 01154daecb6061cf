/*
 * Works out what a piece of equipment is worth in its state of wear, and turns its stats into
 * lines for display. Price, armour, damage, missile block and charge damage are scaled by
 * durability each time they are asked for, while the stored fields keep their full values.
 * GetDescription builds the warnings, stat lines, price and condition from these, and AfterRead
 * refuses values out of range after loading.
 */
#include "battle/items/equipment_stats.h"

#include "battle/items/description.h"
#include "data/text/extensions.h"
#include "data/text/localized_strings.h"
#include "data/text/string_formats.h"
#include "engine/storage/fields.h"

#include <algorithm>
#include <cmath>

namespace lochos {
namespace {

using Durability = EquipmentStats::Durability;
using Texts = LocalizedStrings;

/// To two decimals, halves to the even one. That also undoes the error of 0.01 as a float, which
/// would otherwise cut a price of 7 down to 6.
double ScaleExactly(float value, Durability durability) {
    // Durability acts as a percentage: a value of 15 at 50 becomes 7.5. The step to hundredths is
    // done in double, so that it adds no float error of its own.
    const float scaled = value * EquipmentStats::percentKoef * static_cast<float>(durability);
    return std::nearbyint(static_cast<double>(scaled) * 100) / 100;
}

float Scale(float value, Durability durability) {
    return static_cast<float>(ScaleExactly(value, durability));
}

Description::ConditionsInfo::Conditions ConditionOf(Durability durability) {
    using Conditions = Description::ConditionsInfo::Conditions;
    switch (durability) {
    case Durability::DAMAGED:
        return Conditions::BAD;
    case Durability::WORN:
        return Conditions::MEDIUM;
    case Durability::NEW:
        return Conditions::GOOD;
    }
    // Reached only by a number that is none of the named durabilities; the result equals none of
    // the named conditions.
    return Conditions{-1};
}

Description::Lines ConstraintsOf(const EquipmentStats &piece) {
    Description::Lines lines;
    const auto warn = [&lines](const std::string &text) {
        lines.push_back({Texts::attention(), text, false});
    };
    // The wider ban hides the narrower one: a piece that rules out the phalanx altogether gets a
    // single line about it, whatever its flag for reforming in a fight says.
    if (!piece.canReformToFhalanx)
        warn(Texts::weaponConstraint_cantReformPhalanx());
    else if (!piece.canReformToPhalanxInFight)
        warn(Texts::weaponConstraint_cantReformPhalanxInFight());
    if (!piece.canUseWithShield)
        warn(Texts::weaponConstraint_cantUseShield());
    return lines;
}

Description::Lines StatLinesOf(const EquipmentStats &piece) {
    // Mass is listed even when it is 0, unlike the lines added below.
    Description::Lines lines{
        {Texts::mass(), FormatNumber(piece.mass, StringFormats::floatNumber), true}};
    const auto addAmount = [&lines](const std::string &name, float value) {
        // Amounts are shown only above 0, and so are always marked as good.
        if (value > 0)
            lines.push_back({name, FormatNumber(value, StringFormats::floatNumber), true});
    };
    const auto addShare = [&lines](const std::string &name, float value, std::string_view pattern,
                                   const std::string &suffix) {
        // A share may also be a penalty: -0.1 is listed but not marked as good, and only exactly 0
        // is left out.
        if (value != 0)
            lines.push_back({name, FormatNumber(value, pattern) + suffix, value > 0});
    };
    const auto addBonus = [&addShare](const std::string &name, float value) {
        addShare(name, value, StringFormats::floatSignNumberPercent, Texts::baseValue());
    };

    addAmount(Texts::attackDistance(), piece.attackDistance);
    addBonus(Texts::attack(), piece.addAttack);
    addBonus(Texts::defence(), piece.addDefence);
    addBonus(Texts::defenceHalfSector(), piece.addDefenceHalfSector);
    addBonus(Texts::speed(), piece.addSpeed);
    addBonus(Texts::acceleration(), piece.addAcceleretion);
    addBonus(Texts::rotationSpeed(), piece.addRotationSpeed);
    addBonus(Texts::chargeImpact(), piece.chargeImpact);
    addBonus(Texts::chargeDeflect(), piece.chargeDeflect);
    // From here on the values come from the accessors and shrink with wear; the reach and bonuses
    // above are shown as stored, whatever the durability.
    addAmount(Texts::armour(), piece.Armour());
    addAmount(Texts::baseDamage(), piece.Damag().baseDamage);
    addAmount(Texts::armourDamage(), piece.Damag().armourDamage);
    // Given no suffix, because it is a share in itself and not a bonus on the soldier's base
    // value.
    addShare(Texts::missileBlock(), piece.MissileBlock(), StringFormats::floatNumberPercent, {});
    addBonus(Texts::chargeDamage(), piece.AddChargeDamage());
    return lines;
}

} // namespace

int EquipmentStats::Cost() const {
    // The cast drops the fraction, so 7.5 becomes 7, and the floor of 1 keeps a cheap or badly
    // worn piece from being free. Even a stored cost of 0 yields 1.
    return std::max(static_cast<int>(ScaleExactly(static_cast<float>(cost), durability)), 1);
}

float EquipmentStats::Armour() const { return Scale(armour, durability); }
float EquipmentStats::MissileBlock() const { return Scale(missileBlock, durability); }
float EquipmentStats::AddChargeDamage() const { return Scale(addChargeDamage, durability); }

Damage EquipmentStats::Damag() const {
    return {Scale(damage.baseDamage, durability), Scale(damage.armourDamage, durability)};
}

Description EquipmentStats::GetDescription() const {
    // Returns no cost or condition at all, which EquipmentStack relies on to leave out the price
    // of the stack.
    if (empty)
        return {};
    // Icon, name, text, total price and currency stay unset here, since they are not part of the
    // stats; EquipmentStack fills them in.
    return {.constraints = ConstraintsOf(*this),
            .stats = StatLinesOf(*this),
            .cost = Description::CostInfo{.costPerOne = Cost()},
            .condition = Description::ConditionsInfo{Tools::Extensions::GetNameLocalise(durability),
                                                     ConditionOf(durability)}};
}

// The limit on the cost also bounds the price of a whole stack: 10,000 for each of 100,000 pieces
// is 1,000,000,000 before wear, which fits a 32-bit int. The ranges are written as what must hold,
// so a NaN fails them too.
void EquipmentStats::AfterRead() const {
    Check(cost >= 0 && cost <= 10'000, "the cost must lie between 0 and 10000");
    for (const float amount :
         {static_cast<float>(mass), attackDistance, armour, damage.baseDamage, damage.armourDamage})
        Check(amount >= 0 && amount <= 1000,
              "mass, reach, armour and damage must lie between 0 and 1000");
    // Being above -1, a penalty never takes away the whole of a base value, so 1 plus the share
    // stays positive.
    for (const float share :
         {chargeImpact, chargeDeflect, addAttack, addDefence, addDefenceHalfSector, addSpeed,
          addAcceleretion, addRotationSpeed, missileBlock, addChargeDamage})
        Check(share > -1 && share <= 10, "a bonus must be above -1 and at most 10");
}

} // namespace lochos
