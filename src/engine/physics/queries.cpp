/*
 * Answers line, circle and box questions about the physics world. Each circle or box query builds
 * a short-lived Probe, which gathers nearby fixture pieces from the broad phase by bounding box,
 * filters them with Accepts and then tests the exact shapes. Linecast uses the world's own ray
 * cast with a callback instead. Both ways reach the world through CurrentWorld, so the bodies have
 * caught up with moved nodes before anything is measured.
 */
#include "engine/physics/box2d_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

#include <box2d/b2_distance.h>

namespace lochos {
namespace {

// Sensors pass only if the filter includes triggers. The layer is read from the collider's node at
// the time of the query, so a change of layer counts at once.
bool Accepts(const QueryFilter &filter, b2Fixture &fixture) {
    return (filter.triggers == QueryFilter::Triggers::Include || !fixture.IsSensor()) &&
           filter.layers.Contains(ColliderOf(fixture).GetNode().GetLayer());
}

const b2World &CurrentWorld() {
    PhysicsWorld &physics = PhysicsWorld::Get();
    // Without this, a query made after the game has moved a node would still find its body at the
    // old place.
    physics.FollowNodes();
    return physics.World();
}

/// The shape of a query, where it starts.
class Probe {
public:
    Probe(Vec2 center, float radius) : _pose(ToBox2D(center), b2Rot(0)), _shape(&_circle) {
        _circle.m_radius = radius;
    }
    Probe(Vec2 center, Vec2 size, float degrees)
        : _pose(ToBox2D(center), b2Rot(degrees * DEG_TO_RAD)), _shape(&_box) {
        // SetAsBox takes half extents: a size of 4 by 2 is passed as 2 and 1.
        _box.SetAsBox(size.x / 2, size.y / 2);
    }
    // _shape points at a member of the same object, so a copy would go on pointing into the one it
    // was copied from.
    Probe(const Probe &) = delete;
    Probe &operator=(const Probe &) = delete;
    ~Probe() = default;

    /// Calls `visit(fixture, piece)` for what lies near its way, until that returns false.
    template <class Visit> void VisitNear(Vec2 way, const QueryFilter &filter, Visit visit) const {
        b2AABB start;
        _shape->ComputeAABB(&start, _pose, 0);
        // The bounds span the start and the end of the way. A circle of radius 1 at the origin
        // with a way of (10, 0) covers -1 to 1, then 9 to 11, so x runs from -1 to 11. On a
        // slanted way the box also takes in corners that the shape never crosses, so visitors must
        // still test exactly.
        b2AABB bounds{start.lowerBound + ToBox2D(way), start.upperBound + ToBox2D(way)};
        bounds.Combine(start);
        // A centre that is not finite ends here, with nothing visited.
        if (!bounds.IsValid())
            return;

        // The broad phase itself, since the world's query does not say which piece of a chain.
        struct Callback {
            bool QueryCallback(int32 id) {
                auto &proxy = *static_cast<b2FixtureProxy *>(broadPhase.GetUserData(id));
                // True tells the broad phase to go on, so a fixture that the filter rejects never
                // ends the search; only the visitor can.
                return !Accepts(filter, *proxy.fixture) || visit(*proxy.fixture, proxy.childIndex);
            }
            const b2BroadPhase &broadPhase;
            const QueryFilter &filter;
            Visit &visit;
        } callback{CurrentWorld().GetContactManager().m_broadPhase, filter, visit};
        callback.broadPhase.Query(&callback, bounds);
    }

    // Tests one piece exactly, with the probe at its start. The 0 is the probe's own single piece.
    bool Overlaps(b2Fixture &fixture, int32 piece) const {
        return b2TestOverlap(fixture.GetShape(), piece, _shape, 0,
                             fixture.GetBody()->GetTransform(), _pose);
    }

    // Stops at the first overlap in the order of the broad phase, which need not be the nearest;
    // null when there is none.
    Collider *FirstOverlap(const QueryFilter &filter) const {
        Collider *found = nullptr;
        VisitNear({}, filter, [&](b2Fixture &fixture, int32 piece) {
            if (Overlaps(fixture, piece))
                found = &ColliderOf(fixture);
            return !found;
        });
        return found;
    }

    void AllOverlaps(const QueryFilter &filter, std::vector<Collider *> &found) const {
        // Cleared before the search, which may return early, so that old results never survive.
        found.clear();
        VisitNear({}, filter, [&](b2Fixture &fixture, int32 piece) {
            // One collider can be met several times, once for each fixture or chain piece, but is
            // listed once.
            Collider *collider = &ColliderOf(fixture);
            if (Overlaps(fixture, piece) && std::ranges::find(found, collider) == found.end())
                found.push_back(collider);
            return true;
        });
    }

    std::optional<CastHit> Cast(Vec2 way, const QueryFilter &filter) const {
        std::optional<CastHit> nearest;
        VisitNear(way, filter, [&](b2Fixture &fixture, int32 piece) {
            // Touching at the start beats every other hit, so it ends the search with fraction 0
            // and a normal that points back along the way.
            if (Overlaps(fixture, piece)) {
                nearest = {&ColliderOf(fixture), FromBox2D(_pose.p), -way.Normalized(), 0};
                return false;
            }
            // Box2D moves shape B by the translation, so the probe is B and the fixture stays
            // still as A. That makes lambda the share of the way covered.
            b2ShapeCastInput input{{}, {}, fixture.GetBody()->GetTransform(), _pose, ToBox2D(way)};
            input.proxyA.Set(fixture.GetShape(), piece);
            input.proxyB.Set(_shape, 0);
            b2ShapeCastOutput hit;
            // Pieces arrive in no order of distance, so every one is cast and only a smaller
            // fraction replaces the hit: 0.6, 0.3, 0.5 leaves 0.3. A way of zero length has only
            // the overlap test above.
            if (way != Vec2{} && b2ShapeCast(&hit, &input) &&
                (!nearest || hit.lambda < nearest->fraction))
                nearest = {&ColliderOf(fixture), FromBox2D(hit.point), FromBox2D(hit.normal),
                           hit.lambda};
            return true;
        });
        return nearest;
    }

private:
    b2Transform _pose;
    b2CircleShape _circle;
    b2PolygonShape _box;
    const b2Shape *_shape;
};

struct NearestOnLine final : b2RayCastCallback {
    explicit NearestOnLine(QueryFilter filter) : filter(filter) {}

    float ReportFixture(b2Fixture *fixture, const b2Vec2 &point, const b2Vec2 &normal,
                        float fraction) override {
        // Box2D takes -1 to mean that this fixture is ignored and the ray keeps its length.
        constexpr float SKIP = -1;
        if (!Accepts(filter, *fixture))
            return SKIP;
        nearest = {&ColliderOf(*fixture), FromBox2D(point), FromBox2D(normal), fraction};
        // Cuts the ray off at this hit, so whatever is reported later is no farther away. That is
        // why the line above may overwrite without comparing: after a hit at 0.6, one at 0.3 can
        // still come, but not one at 0.8.
        return fraction;
    }

    QueryFilter filter;
    std::optional<CastHit> nearest;
};

} // namespace

std::optional<CastHit> Physics::Linecast(Vec2 from, Vec2 to, QueryFilter filter) {
    // Box2D asserts that a ray is longer than zero, so equal points must not reach it.
    if (!IsFinite(to - from) || DistanceSquared(from, to) == 0)
        return std::nullopt;
    NearestOnLine callback(filter);
    CurrentWorld().RayCast(&callback, ToBox2D(from), ToBox2D(to));
    return callback.nearest;
}

std::optional<CastHit> Physics::CircleCast(Vec2 from, Vec2 to, float radius, QueryFilter filter) {
    // The way is relative to the start, so the fraction of a hit is 0 at `from` and 1 at `to`.
    return Probe(from, radius).Cast(to - from, filter);
}

std::optional<CastHit> Physics::BoxCast(Vec2 from, Vec2 to, Vec2 size, float degrees,
                                        QueryFilter filter) {
    return Probe(from, size, degrees).Cast(to - from, filter);
}

Collider *Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    return Probe(center, radius).FirstOverlap(filter);
}

Collider *Physics::OverlapBox(Vec2 center, Vec2 size, float degrees, QueryFilter filter) {
    return Probe(center, size, degrees).FirstOverlap(filter);
}

void Physics::OverlapCircleAll(Vec2 center, float radius, QueryFilter filter,
                               std::vector<Collider *> &found) {
    Probe(center, radius).AllOverlaps(filter, found);
}

void Physics::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, QueryFilter filter,
                            std::vector<Collider *> &found) {
    Probe(center, size, degrees).AllOverlaps(filter, found);
}

} // namespace lochos
