#pragma once

#include "engine/core/app_static.h"
#include "engine/physics/contact_tracker.h"
#include "engine/scene/layers.h"

#include <box2d/box2d.h>

#include <array>
#include <vector>

namespace lochos {

class PhysicsBody;

/// The Box2D world, as the App and the physics components use it. The game uses physics.h.
class PhysicsWorld final : public AppPart<PhysicsWorld>, private b2ContactFilter {
public:
    PhysicsWorld();

    /// Moves the bodies and their nodes, then tells the listeners.
    void Step(float seconds);

    /// Shows every moving node `fraction` of the way through its last step, until EndDrawing.
    void BeginDrawing(float fraction);
    void EndDrawing();

    /// Brings the bodies in line with the nodes that the game has moved.
    void FollowNodes();

    b2World &World() { return _world; }
    ContactTracker &Contacts() { return _contacts; }

    void SetLayersCollide(Layer a, Layer b, bool collide);
    bool LayersCollide(Layer a, Layer b) const {
        return _collidesWith[static_cast<std::size_t>(a)].Contains(b);
    }

private:
    friend class PhysicsBody;

    bool ShouldCollide(b2Fixture *a, b2Fixture *b) override;

    std::array<LayerMask, LAYER_COUNT> _collidesWith;
    bool _layersChanged = false;
    ContactTracker _contacts;
    b2World _world{{0, 0}};
    std::vector<PhysicsBody *> _movingBodies;
    std::vector<PhysicsBody *> _staleBodies;
};

} // namespace lochos
