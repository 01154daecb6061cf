#pragma once

#include "battle/stats/damage.h"
#include "battle/stats/unit_stats_modifier.h"

#include <limits>
#include <span>

namespace lochos {

struct DSUnitStats;
struct EquipmentStats;
struct FormationStats;

/// Every combat and movement number of one soldier. A squad has one base record; a soldier's own
/// is that base with equipment and formation folded in by CalcStats, and then each modifier.
struct UnitStats {
    /// Classes of carried mass. Each value is the most that its class carries.
    enum class EquipmentWeight {
        VERY_LIGHT = 5,
        LIGHT = 12,
        MEDIUM = 17,
        HEAVY = 22,
        VERY_HEAVY = std::numeric_limits<int>::max(),
    };

    static constexpr float MAX_ATTACK = 0.9F;
    static constexpr float MAX_DEFENCE = 0.9F;
    static constexpr float MAX_MISSILE_BLOCK = 0.95F;

    float health = 0;
    float equipmentMass = 0;
    /// Taken off each blow received, down to the blow's armour-piercing part.
    float armour = 0;
    Damage damage;
    /// The chance that a blow lands.
    float attack = 0;
    /// The chance to block a blow from the front.
    float defence = 0;
    /// Half the angle of the front, in degrees.
    float defenceHalfSector = 0;
    /// Times `defence`: the chance that a soldier busy with a target does not try to block.
    float defenceGoingThrough = 0;
    /// The share of missiles stopped.
    float missileBlock = 0;
    /// The reach of a blow, in world units.
    float attackDistance = 0;
    float speed = 0;
    float acceleration = 0;
    float rotationSpeed = 0;
    float chargeImpact = 0;
    /// Resistance to being knocked down by a charge.
    float chargeDeflect = 0;
    float unitChargeAddDamage = 0;

    UnitStats() = default;
    /// A bare soldier: mass, armour, damage, missile block and reach come from equipment.
    UnitStats(float health, float attack, float defence, float defSector, float speed,
              float acceleration, float rotSpeed, float chargeImpact, float chargeDeflect,
              float addChargeDamage);

    bool operator==(const UnitStats &) const = default;

    /// The stats of a soldier who wears the pieces and stands in the formation. Attack, defence
    /// and missile block are capped here and nowhere else.
    static UnitStats CalcStats(const UnitStats &baseStats,
                               std::span<const EquipmentStats> equipmentStats,
                               const FormationStats &formationStats);
    /// The base with the player's six trained values in place of its own.
    static UnitStats RewriteStats(const UnitStats &baseStats, const DSUnitStats &newStats);
    /// Applies a modifier or takes it back.
    static UnitStats ModifyStats(const UnitStats &baseStats, const UnitStatsModifier &modifyer,
                                 UnitStatsModifier::UseType usetype);

    static void Fields(auto &self, auto &field) {
        field("health", self.health);
        field("equipmentMass", self.equipmentMass);
        field("armour", self.armour);
        field("damage", self.damage);
        field("attack", self.attack);
        field("defence", self.defence);
        field("defenceHalfSector", self.defenceHalfSector);
        field("defenceGoingThrough", self.defenceGoingThrough);
        field("missileBlock", self.missileBlock);
        field("attackDistance", self.attackDistance);
        field("speed", self.speed);
        field("acceleration", self.acceleration);
        field("rotationSpeed", self.rotationSpeed);
        field("chargeImpact", self.chargeImpact);
        field("chargeDeflect", self.chargeDeflect);
        field("unitChargeAddDamage", self.unitChargeAddDamage);
    }
};

} // namespace lochos
