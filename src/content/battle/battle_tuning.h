#pragma once

#include "battle/items/equipment.h"
#include "battle/squad/squad_tuning.h"
#include "battle/unit/unit_tuning.h"
#include "engine/storage/fields.h"

namespace lochos {

/// The file tuning/battle.json. docs/battle.md says how its numbers bear on each other.
struct BattleTuning {
    struct Body {
        float radius = 0;
        float linearDamping = 0;

        static void Fields(auto &self, auto &field) {
            field("radius", self.radius);
            field("linearDamping", self.linearDamping);
        }
        void AfterRead() const {
            Check(radius > 0 && radius < 0.5F, "a soldier must fit his slot");
        }
    };

    /// What a squad wears until it is given something else.
    struct Kit {
        Ref<Equipment> helmet, body, shield, weapon;

        static void Fields(auto &self, auto &field) {
            field("helmet", self.helmet);
            field("body", self.body);
            field("shield", self.shield);
            field("weapon", self.weapon);
        }
        void AfterRead() const { Check(weapon, "a squad needs a weapon"); }
    };

    struct Stakes {
        Damage damage;
        float durability = 0;
        /// How wide the side is from which they stop a man, in degrees.
        float arc = 0;

        static void Fields(auto &self, auto &field) {
            field("damage", self.damage);
            field("durability", self.durability);
            field("arc", self.arc);
        }
    };

    /// Those of the running App.
    static const BattleTuning &Get();

    Body body;
    UnitTuning unit;
    SquadTuning squad;
    Kit kit;
    float recruitHealth = 0;
    Stakes stakes;
    /// What a hilltop adds to a soldier's scale.
    float hillGrowth = 0;

    static void Fields(auto &self, auto &field) {
        field("body", self.body);
        field("unit", self.unit);
        field("squad", self.squad);
        field("kit", self.kit);
        field("recruitHealth", self.recruitHealth);
        field("stakes", self.stakes);
        field("hillGrowth", self.hillGrowth);
    }
    void AfterRead() const { Check(squad.squadLength > 0, "a row needs at least one slot"); }
};

} // namespace lochos
