/*
 * Varies placed copies by removing nodes at random as they wake. The chance is either a fixed
 * number or read from a curve at the level's progress, and the draws come from the shared
 * generator.
 */
#include "level/ground/randomizers.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"

namespace lochos {
namespace {

float AtProgress(const Curve &curve) {
    return curve.Evaluate(GameManager::Instance()->CurrentLevel().WholeLevelT());
}

} // namespace

void DestroyOnAwake::OnAwake() { GetNode().DestroyImmediate(); }

void DestroyOnAwakeWithChanse::OnAwake() {
    const float chance =
        dependentOfLevelNumber ? AtProgress(chanseToStayAliveLevelDependency) : chanseToStayAlive;
    // The chance is that of staying: at 0.3, a draw of 0.5 removes the node.
    if (Random::Shared().Value() > chance)
        GetNode().DestroyImmediate();
}

void DestroyOnAwakeWithChanse::OnStart() {
    for (const Ref<Node> &other : otherGOToDestroy)
        if (other)
            other->DestroyImmediate();
    Destroy();
}

void DestroyOnAwakeAllAndStayOne::OnAwake() {
    const float chance = chanseDependentOfLevelNumber
                             ? AtProgress(chanseToDestroyAllDependentOfLevelNumber)
                             : chanseToDestroyAll;
    // Here the chance is that of removal, the reverse of the class above.
    if (Random::Shared().Value() <= chance) {
        GetNode().DestroyImmediate();
        return;
    }
    if (objs.empty())
        return;
    // Comparing ids spares the chosen node even when the list holds it twice.
    const ObjectId kept = Random::Shared().Pick(objs).Id();
    for (const Ref<Node> &node : objs)
        if (node && node.Id() != kept)
            node->DestroyImmediate();
}

} // namespace lochos
