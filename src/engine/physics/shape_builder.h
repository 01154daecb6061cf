#pragma once

#include "engine/core/math.h"

#include <box2d/b2_fixture.h>

#include <span>
#include <vector>

namespace lochos {

/// Turns a collider's shapes into fixtures, at the scale of its node. Shapes that are too small
/// or too thin for Box2D, which would abort on them, are left out.
class ShapeBuilder {
public:
    ShapeBuilder(b2Body &body, const b2FixtureDef &definition, Vec2 scale,
                 std::vector<b2Fixture *> &made)
        : _body(body), _definition(definition), _scale(scale), _made(made) {}

    static float ScaledRadius(float radius, Vec2 scale) {
        return radius * std::max(std::abs(scale.x), std::abs(scale.y));
    }

    void Circle(float radius);
    void Box(const Rect &box);
    /// A convex polygon of at most eight points.
    void Convex(std::span<const Vec2> points);
    void Edge(Vec2 from, Vec2 to);
    /// A closed line that is solid on its left.
    void Outline(std::span<const Vec2> points);

private:
    /// Scaled, and without points that fall on their neighbour.
    std::vector<Vec2> Prepare(std::span<const Vec2> points) const;
    void Add(const b2Shape &shape);

    b2Body &_body;
    b2FixtureDef _definition;
    Vec2 _scale;
    std::vector<b2Fixture *> &_made;
};

} // namespace lochos
