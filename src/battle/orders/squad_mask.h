#pragma once

#include "engine/scene/node.h"

namespace lochos {

/// The one clearing that opens in the forest's canopy while the player's squad hides under it. It
/// starts hidden, and a second one removes itself.
class SquadMask final : public Component {
public:
    static SquadMask *Instance() { return _instance; }

    bool Active() const { return GetNode().IsActiveInHierarchy(); }
    void SetActive(bool active) { GetNode().SetActive(active); }
    /// The node's scale.
    float Size() const { return GetNode().LocalScale().x; }
    void SetSize(float size) { GetNode().SetLocalScale({size, size}); }
    Vec2 Position() const { return GetNode().Position(); }

    void OnAwake() override {
        if (_instance) {
            GetNode().Destroy();
            return;
        }
        _instance = this;
        SetActive(false);
    }

private:
    static inline Ref<SquadMask> _instance;
};

} // namespace lochos
