#pragma once

#include "battle/stats/damage.h"
#include "engine/storage/enum_names.h"

namespace lochos {

struct Description;

/// The numbers of one piece of equipment. The last five fields are those of a new piece: read them
/// through the functions, which scale them by wear.
struct EquipmentStats {
    /// The slot that a piece goes to.
    enum class TypeOfEquipment { HEAD, BODY, SHIELD, WEAPON };
    /// Each value is the percentage that is left of a new piece.
    enum class Durability { DAMAGED = 30, WORN = 70, NEW = 100 };

    static constexpr float percentKoef = 0.01F;

    TypeOfEquipment type = TypeOfEquipment::HEAD;
    /// Together with `type` it names a kind of piece. It is saved, so it never changes.
    int id = 0;
    /// It stands for wearing nothing in its slot.
    bool empty = false;
    bool canReformToFhalanx = false;
    bool canReformToPhalanxInFight = false;
    bool canUseWithShield = false;
    Durability durability = Durability::NEW;
    int mass = 0;
    float attackDistance = 0;
    float chargeImpact = 0;
    float chargeDeflect = 0;
    // Fractions of the soldier's base value.
    float addAttack = 0;
    float addDefence = 0;
    float addDefenceHalfSector = 0;
    float addSpeed = 0;
    float addAcceleretion = 0;
    float addRotationSpeed = 0;

    int cost = 0;
    float armour = 0;
    Damage damage;
    float missileBlock = 0;
    float addChargeDamage = 0;

    /// The price of one piece, at least 1.
    int Cost() const;
    float Armour() const;
    Damage Damag() const;
    float MissileBlock() const;
    float AddChargeDamage() const;

    /// What tells one merchandise from another: its kind and its state of wear.
    struct Merchandise {
        TypeOfEquipment type;
        int id;
        Durability durability;
        bool operator==(const Merchandise &) const = default;
    };
    Merchandise Kind() const { return {type, id, durability}; }
    /// The same merchandise: the same kind in the same state of wear.
    bool Equals(const EquipmentStats &other) const { return Kind() == other.Kind(); }

    /// Constraints, stats, condition and the price of one. Its stack adds name and picture.
    Description GetDescription() const;

    static void Fields(auto &self, auto &field) {
        field("type", self.type);
        field("id", self.id);
        field("empty", self.empty);
        field("canReformToFhalanx", self.canReformToFhalanx);
        field("canReformToPhalanxInFight", self.canReformToPhalanxInFight);
        field("canUseWithShield", self.canUseWithShield);
        field("durability", self.durability);
        field("mass", self.mass);
        field("attackDistance", self.attackDistance);
        field("chargeImpact", self.chargeImpact);
        field("chargeDeflect", self.chargeDeflect);
        field("addAttack", self.addAttack);
        field("addDefence", self.addDefence);
        field("addDefenceHalfSector", self.addDefenceHalfSector);
        field("addSpeed", self.addSpeed);
        field("addAcceleretion", self.addAcceleretion);
        field("addRotationSpeed", self.addRotationSpeed);
        field("cost", self.cost);
        field("armour", self.armour);
        field("damage", self.damage);
        field("missileBlock", self.missileBlock);
        field("addChargeDamage", self.addChargeDamage);
    }
    /// Refuses numbers that the physics or the market could not work with.
    void AfterRead() const;
};

constexpr auto EnumNames(EquipmentStats::TypeOfEquipment) {
    using enum EquipmentStats::TypeOfEquipment;
    return std::array{EnumName{HEAD, "HEAD"}, EnumName{BODY, "BODY"}, EnumName{SHIELD, "SHIELD"},
                      EnumName{WEAPON, "WEAPON"}};
}

constexpr auto EnumNames(EquipmentStats::Durability) {
    using enum EquipmentStats::Durability;
    return std::array{EnumName{DAMAGED, "DAMAGED"}, EnumName{WORN, "WORN"}, EnumName{NEW, "NEW"}};
}

} // namespace lochos
