#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

#include <vector>

// A block is drawn once and placed many times. These vary what each copy holds.

namespace lochos {

/// Removes its node as soon as it wakes.
class DestroyOnAwake : public Component {
public:
    void OnAwake() override;
};

/// Keeps its node only by chance. A node that stays may rule out others.
class DestroyOnAwakeWithChanse : public Component {
public:
    /// Takes the chance from the curve, at the player's progress through the game.
    bool dependentOfLevelNumber = false;
    Curve chanseToStayAliveLevelDependency;
    float chanseToStayAlive = 1;
    std::vector<Ref<Node>> otherGOToDestroy;

    void OnAwake() override;
    void OnStart() override;
};

/// Keeps one of several nodes, or by chance removes its own node and all below it.
class DestroyOnAwakeAllAndStayOne : public Component {
public:
    /// Takes the chance from the curve, at the player's progress through the game.
    bool chanseDependentOfLevelNumber = false;
    Curve chanseToDestroyAllDependentOfLevelNumber;
    float chanseToDestroyAll = 0;
    std::vector<Ref<Node>> objs;

    void OnAwake() override;
};

} // namespace lochos
