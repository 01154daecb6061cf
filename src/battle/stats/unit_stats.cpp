/*
 * Computes a soldier's numbers in steps, each of which takes a record and returns a changed copy.
 * RewriteStats puts trained values into the base, CalcStats folds in equipment and formation and
 * caps the chances, and ModifyStats applies or takes back one modifier. RewriteStats has to come
 * before CalcStats, because it replaces values outright and would wipe out what the equipment
 * added to them.
 */
#include "battle/stats/unit_stats.h"

#include "battle/items/equipment_stats.h"
#include "battle/stats/formation_stats.h"
#include "data/progress/trained_stats.h"

#include <algorithm>
#include <functional>

namespace lochos {
namespace {

using Type = EquipmentStats::TypeOfEquipment;
using Formations = FormationStats::Formations;

/// How much of its missile block a shield gives while it is not raised.
constexpr float LOWERED_SHIELD_COVER = 0.5F;
/// The reach of a weapon that is too long to be used outside a phalanx.
constexpr float UNWIELDY_REACH = 1;

// The shield is kept apart, since only its part depends on the formation. With a shield of 0.6 and
// a helmet of 0.1, the block is 0.4 with the shield lowered and 0.7 with it raised. A second
// shield would replace the first, not add to it. The caller applies the cap.
float MissileBlockOf(float base, std::span<const EquipmentStats> pieces, bool shieldsRaised) {
    float shield = 0;
    float rest = 0;
    for (const EquipmentStats &piece : pieces) {
        if (piece.type == Type::SHIELD)
            shield = piece.MissileBlock();
        else
            rest += piece.MissileBlock();
    }
    return base + rest + shield * (shieldsRaised ? 1 : LOWERED_SHIELD_COVER);
}

// A pike with a reach of 3 gives 3 in a phalanx and 1 in any other formation. Pieces that are not
// weapons add nothing.
float ReachOf(const EquipmentStats &piece, Formations formation) {
    if (piece.type != Type::WEAPON)
        return 0;
    // Only a pike, which forms a phalanx but cannot be brought round to one in a fight, is too long
    // for ranks. A sword never stands in a phalanx, and is as handy in any formation.
    const bool pike = piece.canReformToFhalanx && !piece.canReformToPhalanxInFight;
    const bool wieldy = !pike || formation == Formations::PHALANX;
    return wieldy ? piece.attackDistance : UNWIELDY_REACH;
}

} // namespace

UnitStats::UnitStats(float health, float attack, float defence, float defSector, float speed,
                     float acceleration, float rotSpeed, float chargeImpact, float chargeDeflect,
                     float addChargeDamage)
    : health(health), attack(attack), defence(defence), defenceHalfSector(defSector), speed(speed),
      acceleration(acceleration), rotationSpeed(rotSpeed), chargeImpact(chargeImpact),
      chargeDeflect(chargeDeflect), unitChargeAddDamage(addChargeDamage) {}

UnitStats UnitStats::CalcStats(const UnitStats &baseStats,
                               std::span<const EquipmentStats> equipmentStats,
                               const FormationStats &formationStats) {
    using Piece = EquipmentStats;
    const FormationStats &formation = formationStats;
    const bool shieldsRaised = formation.FORMATION == Formations::RISEDSHIELDS;

    // std::invoke accepts a field, a method or a lambda alike, so all the totals below share this
    // loop. Without equipment the total is 0.
    const auto sum = [&](auto valueOf) {
        float total = 0;
        for (const Piece &piece : equipmentStats)
            total += static_cast<float>(std::invoke(valueOf, piece));
        return total;
    };
    // Bonuses of the pieces add up among themselves, and the formation then multiplies the result:
    // 0.5 with pieces of 0.1 and 0.2 and a formation bonus of 0.1 gives 0.5 * 1.3 * 1.1 = 0.715.
    const auto scaled = [&](float base, auto bonusOf, float formationBonus = 0) {
        return base * (1 + sum(bonusOf)) * (1 + formationBonus);
    };
    // A shield that is held overhead takes no part in a charge.
    const auto sumFacingFront = [&](float Piece::*value) {
        return sum([&](const Piece &piece) {
            return shieldsRaised && piece.type == Type::SHIELD ? 0 : piece.*value;
        });
    };

    UnitStats stats = baseStats;
    stats.equipmentMass += sum(&Piece::mass);
    stats.armour += sum(&Piece::Armour);
    // The cap comes after all the factors: 0.8 with a bonus of 0.3 makes 1.04 and is cut to 0.9.
    stats.attack = std::min(
        scaled(stats.attack, &Piece::addAttack, formation.UNIT_ADDITIONAL_ATTACK), MAX_ATTACK);
    stats.defence = std::min(
        scaled(stats.defence, &Piece::addDefence, formation.UNIT_ADDITIONAL_DEFENCE), MAX_DEFENCE);
    stats.missileBlock = std::min(MissileBlockOf(stats.missileBlock, equipmentStats, shieldsRaised),
                                  MAX_MISSILE_BLOCK);

    stats.damage.baseDamage += sum([](const Piece &piece) { return piece.Damag().baseDamage; });
    // Must follow the sum, so that the formation scales the weapon's damage too. The
    // armour-piercing part is left out of the scaling.
    stats.damage.baseDamage *= 1 + formation.UNIT_ADDITIONAL_DAMAGE;
    stats.damage.armourDamage += sum([](const Piece &piece) { return piece.Damag().armourDamage; });
    stats.attackDistance +=
        sum([&](const Piece &piece) { return ReachOf(piece, formation.FORMATION); });

    stats.defenceHalfSector = scaled(stats.defenceHalfSector, &Piece::addDefenceHalfSector,
                                     formation.UNIT_ADDITIONAL_DEFENCE_SECTOR);
    stats.speed = scaled(stats.speed, &Piece::addSpeed, formation.UNIT_ADDITIONAL_SPEED);
    stats.acceleration = scaled(stats.acceleration, &Piece::addAcceleretion);
    stats.rotationSpeed = scaled(stats.rotationSpeed, &Piece::addRotationSpeed,
                                 formation.UNIT_ADDITIONAL_ROTATION_SPEED);

    // Impact and deflection are plain sums, with no factor and no cap, so a formation can push
    // them below 0.
    stats.chargeImpact =
        stats.chargeImpact + sumFacingFront(&Piece::chargeImpact) + formation.UNIT_CHARGE_IMPACT;
    stats.chargeDeflect =
        stats.chargeDeflect + sumFacingFront(&Piece::chargeDeflect) + formation.UNIT_CHARGE_DEFLECT;
    // The pieces only scale the soldier's own charge damage; if that is 0, it stays 0 whatever he
    // wears.
    stats.unitChargeAddDamage = scaled(stats.unitChargeAddDamage, &Piece::AddChargeDamage);
    return stats;
}

// Armour, damage, reach and the other fields keep the values of the base.
UnitStats UnitStats::RewriteStats(const UnitStats &baseStats, const DSUnitStats &newStats) {
    UnitStats stats = baseStats;
    stats.health = newStats.health.Value();
    stats.attack = newStats.attack.Value();
    stats.defence = newStats.defence.Value();
    stats.speed = newStats.speed.Value();
    stats.acceleration = newStats.aceleration.Value();
    stats.rotationSpeed = newStats.rotationSpeed.Value();
    return stats;
}

// Taking back mirrors applying: 10 times 1.5 is 15, and 15 / 1.5 is 10 again. Mixed modifiers must
// be taken back in reverse order: 10 plus 2, times 1.5, is 18, but subtracting 2 first and then
// dividing gives about 10.67. The division relies on multiplied values above -1, which
// Modifyer::AfterRead checks.
UnitStats UnitStats::ModifyStats(const UnitStats &baseStats, const UnitStatsModifier &modifyer,
                                 UnitStatsModifier::UseType usetype) {
    using Entry = UnitStatsModifier::Modifyer;
    const bool apply = usetype == UnitStatsModifier::UseType::APPLY;
    const auto change = [apply](float &stat, Entry entry) {
        if (entry.type == Entry::ValueType::ADD)
            stat = apply ? stat + entry.value : stat - entry.value;
        else
            stat = apply ? stat * (1 + entry.value) : stat / (1 + entry.value);
    };

    UnitStats stats = baseStats;
    // Health, carried mass, reach and defenceGoingThrough are not touched by any modifier. A new
    // kind of entry needs its own line here to have an effect.
    change(stats.armour, modifyer.armour);
    change(stats.damage.baseDamage, modifyer.baseDamage);
    change(stats.damage.armourDamage, modifyer.armourDamage);
    change(stats.attack, modifyer.attack);
    change(stats.defence, modifyer.defence);
    change(stats.defenceHalfSector, modifyer.defenceHalfSector);
    change(stats.missileBlock, modifyer.missileBlock);
    change(stats.speed, modifyer.speed);
    change(stats.acceleration, modifyer.acceleration);
    change(stats.rotationSpeed, modifyer.rotationSpeed);
    change(stats.chargeImpact, modifyer.chargeImpact);
    change(stats.chargeDeflect, modifyer.chargeDeflect);
    change(stats.unitChargeAddDamage, modifyer.chargeDamage);
    return stats;
}

} // namespace lochos
