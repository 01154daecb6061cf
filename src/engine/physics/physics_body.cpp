/*
 * Keeps a node and its Box2D body together in both directions. A move by the game reaches
 * OnNodeMoved, which queues the body with the world until FollowNode carries the move over; after
 * a step, MoveNode writes the body's position back. Writes made here set _muted, so that they do
 * not return as moves by the game. _previous and _current hold the last two local poses, and
 * drawing blends between them.
 */
#include "engine/physics/physics_body.h"

#include "engine/core/pool.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace lochos {

std::shared_ptr<PhysicsBody> PhysicsBody::Of(Node &node) {
    // The constructor makes itself the node's watcher, so later callers for the same node find and
    // share this body.
    if (auto *body = dynamic_cast<PhysicsBody *>(node.Watcher()))
        return body->shared_from_this();
    // Beside the soldier's nodes and components, which it is read with after every step.
    return std::allocate_shared<PhysicsBody>(PoolAllocator<PhysicsBody>{}, node);
}

PhysicsBody::PhysicsBody(Node &node)
    : _node(node), _current(LocalPose()), _previous(_current), _true(_current),
      _parent(node.Parent()), _scale(node.Scale()) {
    b2BodyDef definition;
    // With an infinite or NaN coordinate the body starts at Box2D's default, the origin.
    if (IsFinite(node.Position()))
        definition.position = ToBox2D(node.Position());
    definition.angle = node.Rotation() * DEG_TO_RAD;
    // The solver does not turn the body, so MoveNode has only a position to bring back.
    definition.fixedRotation = true;
    // A sleeper would not notice a trigger that appears around it.
    definition.allowSleep = false;
    _body = PhysicsWorld::Get().World().CreateBody(&definition);
    node.SetWatcher(this);
}

PhysicsBody::~PhysicsBody() {
    _node.SetWatcher(nullptr);
    PhysicsWorld &world = PhysicsWorld::Get();
    // The world keeps plain pointers, so the body must leave both lists before it goes.
    if (_stale)
        std::erase(world._staleBodies, this);
    if (_body->GetType() != b2_staticBody)
        std::erase(world._movingBodies, this);
    world.World().DestroyBody(_body);
}

void PhysicsBody::SetMotion(RigidBody::Type type, float mass, float damping) {
    const b2BodyType wanted = type == RigidBody::Type::Dynamic     ? b2_dynamicBody
                              : type == RigidBody::Type::Kinematic ? b2_kinematicBody
                                                                   : b2_staticBody;
    // _movingBodies holds the bodies that are not static. A change between dynamic and kinematic
    // leaves the list alone, or the body would be in it twice.
    if (wanted != _body->GetType()) {
        auto &moving = PhysicsWorld::Get()._movingBodies;
        if (wanted == b2_staticBody)
            std::erase(moving, this);
        else if (_body->GetType() == b2_staticBody)
            moving.push_back(this);
        _body->SetType(wanted);
    }
    _body->SetLinearDamping(damping);
    _mass = mass;
    // Comes after SetType, which makes Box2D work out the mass again from the fixtures.
    RestoreMass();
}

void PhysicsBody::RestoreMass() {
    // The centre of mass is the body's origin, whatever its shapes.
    const b2MassData data{_mass, b2Vec2_zero, 0};
    _body->SetMassData(&data);
}

void PhysicsBody::AddCollider(Collider &collider) {
    _colliders.push_back(&collider);
    // Turns were ignored while all shapes were round, so the body's angle may be out of date.
    // _round must be false before the call, or OnNodeMoved could return early.
    if (_round && !collider.IsRound()) {
        _round = false;
        OnNodeMoved();
    }
}

void PhysicsBody::RemoveCollider(Collider &collider) { std::erase(_colliders, &collider); }

bool PhysicsBody::HasJumped() const {
    return _node.LocalPosition() != _current.position || _node.Parent() != _parent;
}

void PhysicsBody::OnNodeMoved() {
    // Soldiers turn at every step, and a circle need not follow that.
    if (_muted || (_round && !HasJumped() && _node.Scale() == _scale))
        return;
    // The flag keeps a body that moves several times from being queued more than once.
    if (!std::exchange(_stale, true))
        PhysicsWorld::Get()._staleBodies.push_back(this);
}

void PhysicsBody::OnNodeLayerChanged() {
    for (b2Fixture *fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->Refilter();
}

void PhysicsBody::FollowNode() {
    _stale = false;
    const bool jumped = HasJumped();
    const bool rescaled = std::exchange(_scale, _node.Scale()) != _node.Scale();
    if (jumped) {
        _parent = _node.Parent();
        // Both poses are set, so that drawing does not slide the node from its old place to the
        // new one.
        _previous = _current = LocalPose();
    }
    if (rescaled)
        for (Collider *collider : _colliders)
            collider->Rescale();

    // Follows Rescale, so that Box2D refits its bounds to the new shapes. A position that is not
    // finite leaves the body where it was.
    if (jumped || rescaled || !_round)
        if (const Vec2 position = _node.Position(); IsFinite(position))
            _body->SetTransform(ToBox2D(position), _node.Rotation() * DEG_TO_RAD);
}

void PhysicsBody::MoveNode() {
    _muted = true;
    _node.SetPosition(FromBox2D(_body->GetPosition()));
    _muted = false;
    // Read back from the node rather than computed, so rounding between world and local space does
    // not look like a jump to HasJumped.
    _previous = std::exchange(_current, LocalPose());
}

void PhysicsBody::SetLocalPose(Pose pose) {
    _muted = true;
    _node.SetLocalPosition(pose.position);
    _node.SetLocalRotation(pose.rotation);
    _muted = false;
}

void PhysicsBody::ShowBetweenSteps(float fraction) {
    _true = LocalPose();
    // A turn made since the last step is shown as it is.
    const bool turned = _true.rotation != _current.rotation;
    // With x at 2 before the step and 4 after it, a fraction of 0.25 shows 2.5.
    SetLocalPose(
        {Lerp(_previous.position, _current.position, fraction),
         turned ? _true.rotation : LerpAngle(_previous.rotation, _current.rotation, fraction)});
}

void PhysicsBody::ShowTruePose() { SetLocalPose(_true); }

} // namespace lochos
