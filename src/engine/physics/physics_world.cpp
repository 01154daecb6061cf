/*
 * Runs the physics step and keeps the rules for which layers meet. Moves by the game go to the
 * bodies first, Box2D steps, the nodes follow, and contact handlers come last. Between
 * BeginDrawing and EndDrawing the moving nodes hold blended poses, so the two must be called as a
 * pair.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"

namespace lochos {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

} // namespace

PhysicsWorld::PhysicsWorld() {
    _collidesWith.fill(LayerMask::All());
    _world.SetContactFilter(this);
    _world.SetContactListener(&_contacts);
}

void PhysicsWorld::Step(float seconds) {
    FollowNodes();
    // One pass serves any number of rule changes. Moving bodies are enough, since Box2D makes no
    // contact between two static ones.
    if (std::exchange(_layersChanged, false))
        for (PhysicsBody *body : _movingBodies)
            body->OnNodeLayerChanged();

    _world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (PhysicsBody *body : _movingBodies)
        body->MoveNode();
    // Handlers may create and destroy bodies, which changes _movingBodies, so this waits until the
    // walk is over.
    _contacts.DeliverStep();
}

void PhysicsWorld::FollowNodes() {
    for (PhysicsBody *body : _staleBodies)
        body->FollowNode();
    _staleBodies.clear();
}

void PhysicsWorld::BeginDrawing(float fraction) {
    // Without this, a node that the game has just moved would be drawn near its old place.
    FollowNodes();
    for (PhysicsBody *body : _movingBodies)
        body->ShowBetweenSteps(fraction);
}

void PhysicsWorld::EndDrawing() {
    for (PhysicsBody *body : _movingBodies)
        body->ShowTruePose();
}

void PhysicsWorld::SetLayersCollide(Layer a, Layer b, bool collide) {
    const auto set = [&](Layer layer, Layer other) {
        LayerMask &mask = _collidesWith[static_cast<std::size_t>(layer)];
        mask = collide ? mask.With(other) : mask.Without(other);
    };
    set(a, b);
    set(b, a);
    _layersChanged = true;
}

bool PhysicsWorld::ShouldCollide(b2Fixture *a, b2Fixture *b) {
    return LayersCollide(ColliderOf(*a).GetNode().GetLayer(), ColliderOf(*b).GetNode().GetLayer());
}

void Physics::SetLayersCollide(Layer a, Layer b, bool collide) {
    PhysicsWorld::Get().SetLayersCollide(a, b, collide);
}

void Physics::SetCollisionMask(Layer layer, LayerMask others) {
    // Layers outside the mask are switched off as well, and each call updates both layers' masks.
    for (std::uint8_t other = 0; other < LAYER_COUNT; ++other)
        SetLayersCollide(layer, Layer{other}, others.Contains(Layer{other}));
}

bool Physics::LayersCollide(Layer a, Layer b) { return PhysicsWorld::Get().LayersCollide(a, b); }

} // namespace lochos
