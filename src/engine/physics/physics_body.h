#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

#include <box2d/b2_body.h>

#include <memory>
#include <vector>

namespace lochos {

class Collider;

/// Joins one node to one Box2D body. The node's enabled colliders and RigidBody share it, and it
/// goes with the last of them.
class PhysicsBody final : public NodeWatcher, public std::enable_shared_from_this<PhysicsBody> {
public:
    static std::shared_ptr<PhysicsBody> Of(Node &node);

    explicit PhysicsBody(Node &node);
    PhysicsBody(const PhysicsBody &) = delete;
    PhysicsBody &operator=(const PhysicsBody &) = delete;
    ~PhysicsBody();

    b2Body &Body() const { return *_body; }
    Vec2 Scale() const { return _scale; }

    void SetMotion(RigidBody::Type type, float mass, float damping);
    void AddCollider(Collider &collider);
    void RemoveCollider(Collider &collider);
    /// Box2D forgets the mass whenever a fixture is removed.
    void RestoreMass();

    /// Brings the body to where the game has put the node.
    void FollowNode();
    /// Brings the node to where the step has put the body.
    void MoveNode();
    /// Puts the node between its last two steps for drawing, and back again.
    void ShowBetweenSteps(float fraction);
    void ShowTruePose();

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        float rotation = 0;
    };

    void OnNodeMoved() override;
    void OnNodeLayerChanged() override;
    /// The game has put the node elsewhere since the two last agreed.
    bool HasJumped() const;
    Pose LocalPose() const { return {_node.LocalPosition(), _node.LocalRotation()}; }
    /// Without hearing of it as a move by the game.
    void SetLocalPose(Pose pose);

    // What the walk after every step reads comes first, on the line of the watcher's table.
    Node &_node;
    b2Body *_body;
    bool _muted = false;
    bool _stale = false;
    bool _round = true;
    Pose _current;
    Pose _previous;
    Pose _true;
    /// The node's parent and scale when the two last agreed, as `_current` is its local pose.
    const Node *_parent;
    Vec2 _scale;
    float _mass = 1;
    std::vector<Collider *> _colliders;
};

} // namespace lochos
