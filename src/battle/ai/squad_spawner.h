#pragma once

#include "battle/ai/ai_squad_controller.h"
#include "battle/ai/level_tables.h"
#include "battle/stats/unit_stats.h"
#include "battle/unit/unit_fraction.h"
#include "engine/scene/template.h"

namespace lochos {

class Inventory;

/// How many men a spawned squad has and how good they are, by difficulty.
struct SOSquadSpawnerSquadPropertiesResourse {
    /// Leads from `minUnitStats` at 0 to `maxUnitStats` at 1.
    Curve squadStatsLevelDependency;
    Template originSquad;
    UnitStats minUnitStats;
    UnitStats maxUnitStats;
    UnitFraction fraction = UnitFraction::ENEMY;
    /// The squad keeps the count of its template.
    bool useDefauldUnitCount = false;
    /// Leads from `unitMinCount` at 0 to `unitMaxCount` at 1.
    Curve countLevelDependency;
    int unitMinCount = 10;
    int unitMaxCount = 30;
    /// The width of the random spread around that.
    int unitCountDispersion = 10;

    /// Only the stats of a bare soldier are set.
    UnitStats GetUnitStats() const;
    /// A new draw, within the two bounds.
    int UnitCount() const;
};

/// How a spawned squad is led.
struct SOSquadSpawnerAISettingsResourse {
    AiSquadController::AiSquadBehaviour mode = AiSquadController::AiSquadBehaviour::DEFEND;
    FormationStats::Formations startFormation = FormationStats::Formations::RANKS;
    /// Each flag leaves the squad with those options of its template.
    bool useDefaultDistancesOptions = false;
    AiSquadController::DistancesSettings distancesOptions;
    bool useDefaultReformOptions = false;
    AiSquadController::ReformSettings reformOptions;

    void ResetDistansesSettings() { distancesOptions.Reset(); }
    void ResetReformSettings() { reformOptions.Reset(); }
};

/// A marker that, at its first frame, puts a squad fit for the level in its place and goes. The
/// squad faces the marker's first child.
class SquadSpawner final : public Component {
public:
    const SOSquadSpawnerSquadPropertiesResourse *squadProperties = nullptr;
    /// Without one of these four, the squad wears the piece of its template.
    const SOSquadSpawnerEquipmentResourse *helmetEquipment = nullptr;
    const SOSquadSpawnerEquipmentResourse *bodyEquipment = nullptr;
    const SOSquadSpawnerEquipmentResourse *weaponEquipment = nullptr;
    const SOSquadSpawnerEquipmentResourse *shieldEquipment = nullptr;
    /// Without one of these two, its slots are emptied.
    const SOSquadSpawnerSkillsResourse *skills = nullptr;
    const SOSquadSpawnerConsumablesResourse *consumables = nullptr;
    const SOSquadSpawnerAISettingsResourse *aiSettings = nullptr;

    void OnStart() override;

private:
    void GiveEquipment(Inventory &inventory) const;
    void GiveSkills(Inventory &inventory) const;
    void GiveConsumables(Inventory &inventory, int count) const;
    void Instruct(AiSquadController &ai) const;
};

} // namespace lochos
