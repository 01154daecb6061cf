#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

class b2Fixture;

namespace lochos {

class PhysicsBody;
class ShapeBuilder;

/// A shape on a node, in the node's own space and on its layer. It is fixed in place unless the
/// same node has a RigidBody. It follows its own node's moves, but not those of a parent.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing; it only tells what enters and leaves it.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    /// False for a collider that is not enabled, and for one that is only an outline.
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Makes the shapes again, after a change to what AddShapes reads.
    void Rebuild();

private:
    friend class PhysicsBody;

    virtual void AddShapes(ShapeBuilder &shapes) const = 0;
    /// Follows a change of the node's scale.
    virtual void Rescale() { Rebuild(); }
    /// Whether turning the node leaves the shape as it is.
    virtual bool IsRound() const { return false; }

    void CreateFixtures();
    void DestroyFixtures();

    friend class CircleCollider;
    std::shared_ptr<PhysicsBody> _body;
    std::vector<b2Fixture *> _fixtures;
    bool _trigger = false;
};

/// A circle around the node's position.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5F) : _radius(radius) {}

    /// Before the node's scale.
    float Radius() const { return _radius; }

private:
    void AddShapes(ShapeBuilder &shapes) const override;
    void Rescale() override;
    bool IsRound() const override { return true; }

    float _radius;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size, Vec2 center = {}) : _box(Rect::Around(center, size)) {}

    const Rect &Box() const { return _box; }

private:
    void AddShapes(ShapeBuilder &shapes) const override;

    Rect _box;
};

/// A filled polygon, convex or not, that does not cross itself.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> points) : _points(std::move(points)) {}

    const std::vector<Vec2> &Points() const { return _points; }

private:
    void AddShapes(ShapeBuilder &shapes) const override;

    std::vector<Vec2> _points;
};

/// A line through points, met from both sides. Repeat the first point to close it.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> points) : _points(std::move(points)) {}

    const std::vector<Vec2> &Points() const { return _points; }

private:
    void AddShapes(ShapeBuilder &shapes) const override;

    std::vector<Vec2> _points;
};

} // namespace lochos
