/*
 * Follows the squad found on the parent node, and drops that squad's path when a trigger calls
 * back.
 */
#include "battle/squad/squad_trigger_initiator.h"

#include "battle/squad/squad.h"
#include "engine/core/log.h"

namespace lochos {

void SquadTriggerInitiator::OnStart() {
    const Node *parent = GetNode().Parent();
    squad = parent ? parent->Get<Squad>() : nullptr;
    if (!squad) {
        Log::Info("Не туда засунул этот обьект. Надо внутрь сквада.");
        GetNode().DestroyImmediate();
    }
}

// Needs no null check, since OnStart destroys a node whose parent has no squad.
void SquadTriggerInitiator::OnFrame() { GetNode().SetPosition(squad->CenterSquad()); }

void SquadTriggerInitiator::TriggerCallBack() { squad->SetPath(std::nullopt); }

} // namespace lochos
