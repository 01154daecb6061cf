#pragma once

#include "battle/stats/unit_stats.h"

#include <string_view>

namespace lochos {

class JsonReader;

/// One kind of terrain, and what it does to a soldier of each weight class. There is one shared
/// asset for each kind, so its address tells it from the others.
struct SOTerrainStatsModifier {
    /// What it sounds like underfoot.
    enum class Type { GRASS, ROAD, DIRT, WATER };

    static constexpr std::string_view FOLDER = "Terrains/";

    /// By its key in tuning/terrains.json, such as "road_rock". Throws when there is none.
    static const SOTerrainStatsModifier &Load(std::string_view name);

    Type terrainType = Type::GRASS;
    SOStatsModifier veryLightWeightUnit;
    SOStatsModifier lightWeightUnit;
    SOStatsModifier mediumWeightUnit;
    SOStatsModifier heavyWeightUnit;
    SOStatsModifier veryHeavyWeightUnit;
    /// Something overhead hides the soldiers, who are shown through the squad's mask.
    bool needMask = false;

    const UnitStatsModifier &GetModifierByEquipmentMass(UnitStats::EquipmentWeight weight) const;
    const UnitStatsModifier &GetModifierByEquipmentMass(float equipmentMass) const;

    static void Fields(auto &self, auto &field) {
        field("terrainType", self.terrainType);
        field("veryLightWeightUnit", self.veryLightWeightUnit);
        field("lightWeightUnit", self.lightWeightUnit);
        field("mediumWeightUnit", self.mediumWeightUnit);
        field("heavyWeightUnit", self.heavyWeightUnit);
        field("veryHeavyWeightUnit", self.veryHeavyWeightUnit);
        field("needMask", self.needMask);
    }
};

constexpr auto EnumNames(SOTerrainStatsModifier::Type) {
    using enum SOTerrainStatsModifier::Type;
    return std::array{EnumName{GRASS, "GRASS"}, EnumName{ROAD, "ROAD"}, EnumName{DIRT, "DIRT"},
                      EnumName{WATER, "WATER"}};
}

/// Other tuning files name the asset by its key.
void ReadValue(const JsonReader &json, const SOTerrainStatsModifier *&terrain);

} // namespace lochos
