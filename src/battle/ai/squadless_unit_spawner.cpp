/*
 * Scatters neutral soldiers around a square beside the marker, dresses them in the given helmet
 * and body armour, and then destroys the marker. The soldiers hang under one container node that
 * all spawners share, so they outlast the marker that made them.
 */
#include "battle/ai/squadless_unit_spawner.h"

#include "battle/items/equipment_stack.h"
#include "battle/layers.h"
#include "battle/unit/unit.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace lochos {

// Looks for an existing node by name before creating one, so that spawners add to the same
// container.
Node &SquadlessUnitSpawner::Container() {
    constexpr const char *NAME = "NeutralUnitsContainer";
    if (!container)
        container = Scene::Get().Find(NAME);
    if (!container)
        container = &Node::Create(NAME);
    return *container;
}

void SquadlessUnitSpawner::OnStart() {
    Random &random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2{random.Value(), random.Value()} * radiusSpawn;
        Node &node = unitOriginal.Instantiate(GetNode().Position() + offset,
                                              random.Value() * rangeRotation, &Container());
        node.SetLayer(Layers::NEUTRAL);
        node.SetName("Neutral " + std::to_string(i));

        auto &unit = node.Require<Unit>();
        unit.SetSelectionColor(Colors::GREEN);
        // Staggers the soldiers over one second: with a count of 4 the delays are 0, 0.25, 0.5 and
        // 0.75.
        unit.delayToFindTargetAndAttack = static_cast<float>(i) / static_cast<float>(count);
        unit.SetBody(EquipmentStack(*body, 1));
        unit.SetHelmet(EquipmentStack(*helmet, 1));
    }
    GetNode().Destroy();
}

} // namespace lochos
