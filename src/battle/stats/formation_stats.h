#pragma once

#include "battle/items/description.h"
#include "engine/storage/enum_names.h"

namespace lochos {

/// What a formation does to a squad and its soldiers. The ADDITIONAL numbers are fractions: the
/// stat is multiplied by one more than they.
struct FormationStats {
    enum class Formations { RANKS, PHALANX, RISEDSHIELDS };

    static FormationStats Ranks();
    static FormationStats Phalanx();
    static FormationStats RisedShields();
    /// Whichever of the three is named.
    static FormationStats Of(Formations formation);

    Formations FORMATION = Formations::RANKS;
    float SQUAD_ADDITIONAL_SPEED = 0;
    float SQUAD_ADDITIONAL_ROTATION_SPEED = 0;
    float UNIT_ADDITIONAL_SPEED = 0;
    float UNIT_ADDITIONAL_ROTATION_SPEED = 0;
    /// On the base part of the damage only.
    float UNIT_ADDITIONAL_DAMAGE = 0;
    float UNIT_ADDITIONAL_ATTACK = 0;
    float UNIT_ADDITIONAL_DEFENCE = 0;
    float UNIT_ADDITIONAL_DEFENCE_SECTOR = 0;
    /// These two are added as they are.
    float UNIT_CHARGE_IMPACT = 0;
    float UNIT_CHARGE_DEFLECT = 0;
    /// Seconds before the squad may change formation again.
    float COOLDOWN = 0;

    /// The lines that tell the player what changes.
    Description::Lines GetModifiers() const;
    Description GetDescription() const;
};

constexpr auto EnumNames(FormationStats::Formations) {
    using enum FormationStats::Formations;
    return std::array{EnumName{RANKS, "RANKS"}, EnumName{PHALANX, "PHALANX"},
                      EnumName{RISEDSHIELDS, "RISEDSHIELDS"}};
}

} // namespace lochos
