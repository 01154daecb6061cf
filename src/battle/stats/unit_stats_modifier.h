#pragma once

#include "engine/render/sprite.h"
#include "engine/storage/enum_names.h"

#include <string>

namespace lochos {

struct Description;

/// A change to a soldier's stats that lasts for a while: a charge, a phase of a skill, the ground
/// underfoot. Squads count and remove modifiers by value.
struct UnitStatsModifier {
    enum class UseType { APPLY, REJECT };

    /// The change to one stat.
    struct Modifyer {
        enum class ValueType {
            /// The stat is multiplied by 1 + value.
            ADD_MULTIPLIED,
            ADD,
        };

        ValueType type = ValueType::ADD_MULTIPLIED;
        float value = 0;

        bool operator==(const Modifyer &) const = default;

        static void Fields(auto &self, auto &field) {
            field("type", self.type);
            field("value", self.value);
        }
        /// Refuses a factor of zero or less, which could not be taken back.
        void AfterRead() const;
    };

    /// How the HUD shows the modifier.
    struct UIIfo {
        Sprite icon;
        /// Text keys.
        std::string resourceName;
        std::string resourceDesc;
        bool isPositiveModifier = false;

        bool operator==(const UIIfo &) const = default;

        static void Fields(auto &self, auto &field) {
            field("icon", self.icon);
            field("resourceName", self.resourceName);
            field("resourceDesc", self.resourceDesc);
            field("isPositiveModifier", self.isPositiveModifier);
        }
    };

    UIIfo uiInfo;
    /// Shown, but changes nothing.
    Modifyer health;
    Modifyer armour;
    Modifyer baseDamage;
    Modifyer armourDamage;
    Modifyer attack;
    Modifyer defence;
    Modifyer defenceHalfSector;
    /// Shown, but changes nothing.
    Modifyer defenceGoingThrough;
    Modifyer missileBlock;
    Modifyer speed;
    Modifyer acceleration;
    Modifyer rotationSpeed;
    Modifyer chargeImpact;
    Modifyer chargeDeflect;
    Modifyer chargeDamage;

    bool operator==(const UnitStatsModifier &) const = default;

    /// A copy that looks the same and changes nothing.
    [[nodiscard]] UnitStatsModifier Reset() const { return {uiInfo}; }
    /// One line for each entry that is not zero.
    Description GetDescription() const;

    /// The name of each entry is also the key of its caption.
    static void Fields(auto &self, auto &field) {
        field("uiInfo", self.uiInfo);
        field("health", self.health);
        field("armour", self.armour);
        field("baseDamage", self.baseDamage);
        field("armourDamage", self.armourDamage);
        field("attack", self.attack);
        field("defence", self.defence);
        field("defenceHalfSector", self.defenceHalfSector);
        field("defenceGoingThrough", self.defenceGoingThrough);
        field("missileBlock", self.missileBlock);
        field("speed", self.speed);
        field("acceleration", self.acceleration);
        field("rotationSpeed", self.rotationSpeed);
        field("chargeImpact", self.chargeImpact);
        field("chargeDeflect", self.chargeDeflect);
        field("chargeDamage", self.chargeDamage);
    }
};

constexpr auto EnumNames(UnitStatsModifier::Modifyer::ValueType) {
    using enum UnitStatsModifier::Modifyer::ValueType;
    return std::array{EnumName{ADD_MULTIPLIED, "ADD_MULTIPLIED"}, EnumName{ADD, "ADD"}};
}

/// A data asset that holds one modifier. In a tuning file it is written as that modifier.
struct SOStatsModifier {
    UnitStatsModifier modifier;

    void ReserModifiers() { modifier = modifier.Reset(); }

    static void Fields(auto &self, auto &field) { UnitStatsModifier::Fields(self.modifier, field); }
};

} // namespace lochos
