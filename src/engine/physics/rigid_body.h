#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>

namespace lochos {

class PhysicsBody;

/// Lets the colliders of its own node move. Forces and contacts move the node but never turn it.
/// Setting the node's position puts the body there; moving the node's parent does not.
/// A trigger notices only dynamic bodies, unless it is on a dynamic body itself.
class RigidBody : public Component {
public:
    enum class Type { Static, Kinematic, Dynamic };

    explicit RigidBody(Type type = Type::Dynamic);
    ~RigidBody() override;

    Type GetType() const { return _type; }
    void SetType(Type type);
    float Mass() const { return _mass; }
    /// Held to a small positive number at least.
    void SetMass(float mass);
    /// Under a steady force the speed settles at force / mass / damping.
    float LinearDamping() const { return _damping; }
    void SetLinearDamping(float damping);

    // These do nothing while the node is inactive, and ignore values that are not finite.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Acts during the next physics step.
    void AddForce(Vec2 force);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    std::shared_ptr<PhysicsBody> _body;
    Type _type;
    float _mass = 1;
    float _damping = 0;
};

/// Makes the solid colliders of its node stop only what comes at their face, the node's up side.
/// Anything else passes through, in a contact that is reported as not enabled.
class OneWayEffector : public Component {
public:
    /// How wide the face is, in degrees.
    float surfaceArc = 180;

    /// Whether it stops a thing that lies in this direction from the point of contact.
    bool Stops(Vec2 towardsThing) const;
};

} // namespace lochos
