/*
 * Builds Box2D fixtures on one body from scaled points. Polygons and outlines pass through
 * Prepare, shapes that are too small are dropped, and Add creates each fixture and appends it to
 * the caller's list.
 */
#include "engine/physics/shape_builder.h"

#include "engine/physics/box2d_math.h"
#include "engine/physics/geometry.h"

#include <box2d/box2d.h>

namespace lochos {
namespace {

// A Box2D chain asserts that neighbouring points are more than one slop apart; twice that leaves a
// margin.
constexpr float SMALLEST = 2 * b2_linearSlop;

std::vector<b2Vec2> ToVertices(const std::vector<Vec2> &points) {
    std::vector<b2Vec2> vertices(points.size());
    std::ranges::transform(points, vertices.begin(), ToBox2D);
    return vertices;
}

} // namespace

std::vector<Vec2> ShapeBuilder::Prepare(std::span<const Vec2> points) const {
    std::vector<Vec2> kept;
    // Each point is measured against the last one kept, not the last one seen, so a run of tiny
    // steps still yields a point once it has gone far enough.
    for (const Vec2 point : points)
        if (kept.empty() || Distance(point * _scale, kept.back()) > SMALLEST)
            kept.push_back(point * _scale);
    // The line is closed, so the last point is also a neighbour of the first.
    if (kept.size() > 1 && Distance(kept.front(), kept.back()) <= SMALLEST)
        kept.pop_back();
    // Mirroring on one axis reverses the winding, which would put an outline's solid side outside.
    // Mirroring on both is a half turn and keeps it.
    if (_scale.x * _scale.y < 0)
        std::ranges::reverse(kept);
    return kept;
}

void ShapeBuilder::Add(const b2Shape &shape) {
    _definition.shape = &shape;
    _made.push_back(_body.CreateFixture(&_definition));
    // The shape is a local of the caller. The fixture has its own clone, but the definition would
    // be left pointing at a dead object.
    _definition.shape = nullptr;
}

void ShapeBuilder::Circle(float radius) {
    b2CircleShape circle;
    circle.m_radius = ScaledRadius(radius, _scale);
    Add(circle);
}

void ShapeBuilder::Box(const Rect &box) {
    Convex(std::array{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}});
}

void ShapeBuilder::Convex(std::span<const Vec2> points) {
    const std::vector<Vec2> corners = Prepare(points);
    if (std::abs(DoubleArea(corners)) < SMALLEST)
        return;
    b2PolygonShape polygon;
    polygon.Set(ToVertices(corners).data(), static_cast<int32>(corners.size()));
    Add(polygon);
}

void ShapeBuilder::Edge(Vec2 from, Vec2 to) {
    if (Distance(from * _scale, to * _scale) <= SMALLEST)
        return;
    b2EdgeShape edge;
    // Two-sided edges have no solid side, so a mirroring scale needs no reversal here.
    edge.SetTwoSided(ToBox2D(from * _scale), ToBox2D(to * _scale));
    Add(edge);
}

void ShapeBuilder::Outline(std::span<const Vec2> points) {
    const std::vector<Vec2> corners = Prepare(points);
    // Prepare may have dropped points, and a loop needs three.
    if (corners.size() < 3)
        return;
    b2ChainShape chain;
    chain.CreateLoop(ToVertices(corners).data(), static_cast<int32>(corners.size()));
    Add(chain);
}

} // namespace lochos
