/*
 * Keeps a node's motion settings and hands them to its PhysicsBody while the component is enabled.
 * The setters store first and then call Apply, which does nothing without a body; OnEnable applies
 * whatever was set before. Velocity and force are not stored here, so without a body they are
 * dropped.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/box2d_math.h"
#include "engine/physics/physics_body.h"

namespace lochos {

RigidBody::RigidBody(Type type) : _type(type) {}
RigidBody::~RigidBody() = default;

void RigidBody::SetType(Type type) {
    _type = type;
    Apply();
}

void RigidBody::SetMass(float mass) {
    // NaN has to be caught first, since clamp compares and would let it through. A mass of 0
    // becomes 0.001.
    _mass = std::isnan(mass) ? 1 : std::clamp(mass, 1e-3F, 1e6F);
    Apply();
}

void RigidBody::SetLinearDamping(float damping) {
    _damping = damping;
    Apply();
}

Vec2 RigidBody::Velocity() const {
    return _body ? FromBox2D(_body->Body().GetLinearVelocity()) : Vec2{};
}

void RigidBody::SetVelocity(Vec2 velocity) {
    if (_body && IsFinite(velocity))
        _body->Body().SetLinearVelocity(ToBox2D(velocity));
}

void RigidBody::AddForce(Vec2 force) {
    if (_body && IsFinite(force))
        _body->Body().ApplyForceToCenter(ToBox2D(force), true);
}

void RigidBody::OnEnable() {
    _body = PhysicsBody::Of(GetNode());
    Apply();
}

void RigidBody::OnDisable() {
    // Moving the pointer out leaves _body empty before the call, and the body is made static in
    // case others still hold it.
    if (const auto body = std::move(_body))
        body->SetMotion(Type::Static, _mass, _damping);
}

void RigidBody::Apply() {
    if (_body)
        _body->SetMotion(_type, _mass, _damping);
}

bool OneWayEffector::Stops(Vec2 towardsThing) const {
    // Half the arc lies on each side of the node's rotation: with 180, a direction 89 degrees off
    // is stopped and one 90 degrees off passes.
    return std::abs(DeltaAngle(GetNode().Rotation(), HeadingOf(towardsThing))) < surfaceArc / 2;
}

} // namespace lochos
