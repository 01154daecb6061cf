#pragma once

namespace lochos {

/// What one blow or missile can do.
struct Damage {
    /// Before armour is taken off.
    float baseDamage = 0;
    /// The armour-piercing part, which is also the least that a hit does.
    float armourDamage = 0;

    bool operator==(const Damage &) const = default;

    static void Fields(auto &self, auto &field) {
        field("baseDamage", self.baseDamage);
        field("armourDamage", self.armourDamage);
    }
};

} // namespace lochos
