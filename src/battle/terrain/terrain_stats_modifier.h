#pragma once

#include "engine/physics/contacts.h"

#include <vector>

namespace lochos {

class Unit;
struct SOTerrainStatsModifier;

/// An area of one kind of terrain: the colliders of its node. It tells each soldier who enters or
/// leaves; the rest is up to his squad.
class TerrainStatsModifier final : public Component, public TriggerListener {
public:
    const SOTerrainStatsModifier *soModyfier = nullptr;

    void OnAwake() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider &other) override;
    void OnTriggerExit(Collider &other) override;

private:
    /// A soldier is here once for each collider that he touches.
    std::vector<Ref<Unit>> _inside;
};

} // namespace lochos
