/*
 * Ties a component's enabled state to fixtures on the Box2D body that its node shares. Enabling
 * fetches the body and lets the subclass's AddShapes fill _fixtures; disabling takes it all back.
 * _body doubles as the mark of being attached, so a second call of either does nothing.
 */
#include "engine/physics/collider.h"

#include "engine/physics/box2d_math.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_builder.h"

namespace lochos {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    // Its contacts end as what they were, and begin again as what they are now.
    if (std::exchange(_trigger, trigger) != trigger && _body) {
        OnDisable();
        // Handlers told by OnDisable may have disabled this collider, so its state is asked
        // afresh.
        if (IsActiveAndEnabled())
            OnEnable();
    }
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    PhysicsWorld::Get().FollowNodes();
    return std::ranges::any_of(_fixtures, [&](const b2Fixture *fixture) {
        return fixture->TestPoint(ToBox2D(worldPoint));
    });
}

void Collider::OnEnable() {
    if (_body)
        return;
    _body = PhysicsBody::Of(GetNode());
    _body->AddCollider(*this);
    CreateFixtures();
}

void Collider::OnDisable() {
    if (!_body)
        return;
    ContactTracker &contacts = PhysicsWorld::Get().Contacts();
    contacts.DeliverEndsOf([&] {
        contacts.Forget(*this);
        DestroyFixtures();
        _body->RemoveCollider(*this);
        // Last, since the steps above need the body, yet before the handlers run, so a nested
        // OnDisable returns at once.
        _body.reset();
    });
}

// Called outside a handler, this leaves the ends queued until the next step. If the new shapes
// touch the same neighbour there, its count goes 1, 0, 1 and the listeners hear nothing.
void Collider::Rebuild() {
    if (!_body)
        return;
    DestroyFixtures();
    CreateFixtures();
}

void Collider::CreateFixtures() {
    b2FixtureDef definition;
    definition.isSensor = _trigger;
    // Soldiers slide along walls and each other.
    definition.friction = 0;
    // ColliderOf reads this back in the contact and filter callbacks.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    ShapeBuilder shapes(_body->Body(), definition, _body->Scale(), _fixtures);
    AddShapes(shapes);
}

void Collider::DestroyFixtures() {
    // Box2D looks for a fixture from the newest back.
    for (; !_fixtures.empty(); _fixtures.pop_back())
        _body->Body().DestroyFixture(_fixtures.back());
    _body->RestoreMass();
}

void CircleCollider::AddShapes(ShapeBuilder &shapes) const { shapes.Circle(_radius); }

// In place, since hills rescale soldiers at every step and their contacts must last.
void CircleCollider::Rescale() {
    // FollowNode sets the transform next, which refits Box2D's bounds to the new radius.
    for (b2Fixture *fixture : _fixtures)
        fixture->GetShape()->m_radius = ShapeBuilder::ScaledRadius(_radius, _body->Scale());
}

void BoxCollider::AddShapes(ShapeBuilder &shapes) const { shapes.Box(_box); }

void PolygonCollider::AddShapes(ShapeBuilder &shapes) const {
    for (const auto &triangle : Triangulate(_points))
        shapes.Convex(triangle);
}

void EdgeCollider::AddShapes(ShapeBuilder &shapes) const {
    // Three points give two edges; fewer than two give none.
    for (std::size_t i = 1; i < _points.size(); ++i)
        shapes.Edge(_points[i - 1], _points[i]);
}

} // namespace lochos
