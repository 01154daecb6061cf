#pragma once

#include "engine/scene/component.h"

namespace lochos {

struct SOCount;
struct SOSquadSpawnerConsumablesResourse;
struct SOSquadSpawnerEquipmentResourse;
struct SOSquadSpawnerMoneyResourse;

/// The tables from which broken things draw their rewards. Any may be missing.
struct DropOnBreakResources {
    const SOSquadSpawnerConsumablesResourse *consumablesResourse = nullptr;
    const SOCount *consumableCount = nullptr;
    const SOSquadSpawnerEquipmentResourse *equipmentResourse = nullptr;
    const SOCount *equipmentCount = nullptr;
    const SOSquadSpawnerMoneyResourse *moneyResourse = nullptr;
    const SOCount *moneyCount = nullptr;
};

/// Gives money or drops equipment when the Durabilityable beside it breaks.
class DropIemsOnBreakDurabilityable final : public Component, public DropOnBreakResources {
public:
    void OnAwake() override;

private:
    void GiveReward();
    void GiveMoney() const;
    void DropEquipment() const;
};

/// The reward tables of a level. It must wake before the level's blocks do.
class DropOnBreakResourcesManager final : public Component, public DropOnBreakResources {
public:
    static DropOnBreakResourcesManager *Instance() { return _instance; }

    void OnAwake() override { _instance = this; }

private:
    static inline Ref<DropOnBreakResourcesManager> _instance;
};

/// Hands the level's reward tables to every breakable thing in a block, and then goes.
class ResetAllDropOnBreakComponents final : public Component {
public:
    void Execute();

    void OnAwake() override;
};

} // namespace lochos
