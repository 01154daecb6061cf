/*
 * Passes a terrain modifier to soldiers as they enter an area and takes it back as they leave.
 * Each entry in the list stands for one modifier given, so adding and removing stay paired even
 * for a soldier who touches several colliders.
 */
#include "battle/terrain/terrain_stats_modifier.h"

#include "battle/unit/unit.h"
#include "engine/core/log.h"

#include <algorithm>
#include <utility>

namespace lochos {

void TerrainStatsModifier::OnAwake() {
    GetNode().ForEach<Collider>([](Collider &collider) { collider.SetTrigger(true); });
    GetNode().SetLayer(Layers::DEFAULT);
}

// The player's squad outlives the level, and must not count these men into the next one.
void TerrainStatsModifier::OnDisable() {
    // The list is emptied before the calls, so an exit that comes during or after them finds no
    // entry and takes nothing back twice.
    for (Unit *unit : std::exchange(_inside, {}))
        if (unit)
            unit->RemoveTerrainStatsModifyer(soModyfier);
}

void TerrainStatsModifier::OnTriggerEnter(Collider &other) {
    if (Unit *unit = other.GetNode().Get<Unit>()) {
        _inside.emplace_back(unit);
        unit->AddTerrainStatsModifyer(soModyfier);
    }
}

void TerrainStatsModifier::OnTriggerExit(Collider &other) {
    Unit *unit = other.GetNode().Get<Unit>();
    const auto entry = std::ranges::find(_inside, unit, &Ref<Unit>::Get);
    if (!unit || entry == _inside.end())
        return;
    _inside.erase(entry);
    unit->RemoveTerrainStatsModifyer(soModyfier);
    Log::Info("exit");
}

} // namespace lochos
