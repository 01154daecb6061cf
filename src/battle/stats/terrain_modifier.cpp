/*
 * Finds what a terrain does to a soldier: his carried mass gives a weight class, and the class
 * picks one of the terrain's five modifiers. Terrains are shared assets, handed out by reference
 * or pointer.
 */
#include "battle/stats/terrain_modifier.h"

#include "battle/tools.h"
#include "engine/storage/tuning.h"

namespace lochos {

const SOTerrainStatsModifier &SOTerrainStatsModifier::Load(std::string_view name) {
    return Resources::Get().LoadAsset<SOTerrainStatsModifier>(std::string(FOLDER).append(name));
}

const UnitStatsModifier &
SOTerrainStatsModifier::GetModifierByEquipmentMass(UnitStats::EquipmentWeight weight) const {
    using enum UnitStats::EquipmentWeight;
    switch (weight) {
    case VERY_LIGHT:
        return veryLightWeightUnit.modifier;
    case LIGHT:
        return lightWeightUnit.modifier;
    case MEDIUM:
        return mediumWeightUnit.modifier;
    case HEAVY:
        return heavyWeightUnit.modifier;
    case VERY_HEAVY:
        return veryHeavyWeightUnit.modifier;
    }
    // For a value outside the enum. It is static because the caller gets a reference, which must
    // outlive the call.
    static const UnitStatsModifier none;
    return none;
}

const UnitStatsModifier &
SOTerrainStatsModifier::GetModifierByEquipmentMass(float equipmentMass) const {
    return GetModifierByEquipmentMass(Tools::Others::GetWeightByMass(equipmentMass));
}

// Stores the asset's address, not a copy, so terrains can be compared by pointer.
void ReadValue(const JsonReader &json, const SOTerrainStatsModifier *&terrain) {
    terrain = &ReadAsset<SOTerrainStatsModifier>(json, SOTerrainStatsModifier::FOLDER);
}

} // namespace lochos
