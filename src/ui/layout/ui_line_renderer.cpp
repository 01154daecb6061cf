/*
 * Builds a thick line out of quads. SetPoints stores the points and marks the mesh dirty;
 * BuildMesh maps them through PointSpace and lays a quad for each stretch, with a joining quad
 * between neighbours. The first and last stretches carry the texture's caps.
 */
#include "ui/layout/ui_line_renderer.h"

namespace lochos {
namespace {

constexpr float CAP_LENGTH = 24;
/// The column of the texture between its two caps, which paints the body.
constexpr float BODY = 0.5F;

} // namespace

void UILineRenderer::SetPoints(std::span<const Vec2> value) {
    points.assign(value.begin(), value.end());
    MarkMeshDirty();
}

Affine UILineRenderer::PointSpace() const {
    const Rect rect = GetRect().LocalRect();
    // With relativeSize, a width of 100 and a margin of 10, x = 0 lands 5 from the left edge and x
    // = 1 lands 95 from it.
    const Vec2 margin = UseMargins ? Margin : Vec2{};
    return Affine::From(rect.min + margin / 2, 0,
                        (relativeSize ? rect.Size() : Vec2{1, 1}) - margin);
}

void UILineRenderer::BuildMesh(std::vector<UiQuad> &quads) {
    // The code below reads points[1], so a shorter list is replaced by the diagonal.
    if (points.size() < 2)
        points = {{0, 0}, {1, 1}};
    const Affine space = PointSpace();
    Vec2 from = space.Point(points.front());

    const auto extend = [&](Vec2 point, float uFrom, float uTo) {
        const Vec2 to = space.Point(point);
        const float angle = std::atan2(to.y - from.y, to.x - from.x) * RAD_TO_DEG;
        const Vec2 side = DirectionOf(angle) * (LineThickness / 2);
        if (!quads.empty()) {
            // Copied out, since push_back may move the quads.
            const Vec2 left = quads.back()[2].position;
            const Vec2 right = quads.back()[3].position;
            quads.push_back({{{left, {BODY, 0}},
                              {right, {BODY, 1}},
                              {from - side, {BODY, 1}},
                              {from + side, {BODY, 0}}}});
        }
        quads.push_back({{{from - side, {uFrom, 0}},
                          {from + side, {uFrom, 1}},
                          {to + side, {uTo, 1}},
                          {to - side, {uTo, 0}}}});
        from = to;
    };

    // Two points give three stretches, cap, body and cap, and two joins: five quads.
    const std::size_t last = points.size() - 1;
    extend(points[0] + (points[1] - points[0]).Normalized() * CAP_LENGTH, 0, BODY);
    for (std::size_t i = 1; i < last; ++i)
        extend(points[i], BODY, BODY);
    extend(points[last] - (points[last] - points[last - 1]).Normalized() * CAP_LENGTH, BODY, BODY);
    extend(points[last], BODY, 1);
}

} // namespace lochos
