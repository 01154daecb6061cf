#include "engine/render/line_renderer.h"

namespace lochos {
namespace {

/// Points closer than this are one point.
constexpr float SAME_POINT = 1e-3F;
/// A sharp corner reaches out no further than this many half widths.
constexpr float LONGEST_MITRE = 3;
/// Across the line: a clear edge, the two sides of the solid core, a clear edge.
constexpr int CORNERS_ACROSS = 4;

/// Where the line's left side lies from `at`, for a half width of 1.
Vec2 Mitre(Vec2 before, Vec2 at, Vec2 after) {
    const Vec2 in = (at - before).Normalized();
    const Vec2 out = (after - at).Normalized();
    const Vec2 along = (in + out).Normalized();
    const float narrowing = std::max({Dot(along, in), Dot(along, out), 1 / LONGEST_MITRE});
    return Vec2{-along.y, along.x} / narrowing;
}

} // namespace

void LineRenderer::Draw(DrawList &list) {
    _path.clear();
    for (const Vec2 point : _points)
        if (_path.empty() || Distance(_path.back(), point) > SAME_POINT)
            _path.push_back(point);
    const int count = static_cast<int>(_path.size());
    if (count < 2)
        return;
    const bool closed = count > 3 && Distance(_path.front(), _path.back()) <= SAME_POINT;

    // Each side fades out over one pixel.
    const float halfPixel = 0.5F / list.PixelsPerUnit();
    const float core = std::max(_width / 2 - halfPixel, 0.0F);
    const float edge = core + 2 * halfPixel;
    const Color clear = _color.WithAlpha(0);

    _corners.clear();
    _triangles.clear();
    for (int i = 0; i < count; ++i) {
        const Vec2 before = i > 0 ? _path[i - 1] : _path[closed ? count - 2 : i];
        const Vec2 after = i + 1 < count ? _path[i + 1] : _path[closed ? 1 : i];
        const Vec2 side = Mitre(before, _path[i], after);
        _corners.insert(_corners.end(), {{_path[i] + side * edge, clear},
                                         {_path[i] + side * core, _color},
                                         {_path[i] - side * core, _color},
                                         {_path[i] - side * edge, clear}});
        for (int strip = 0; i > 0 && strip < CORNERS_ACROSS - 1; ++strip) {
            const int here = i * CORNERS_ACROSS + strip;
            const int last = here - CORNERS_ACROSS;
            _triangles.insert(_triangles.end(), {last, last + 1, here, here, last + 1, here + 1});
        }
    }
    list.AddTriangles(nullptr, _corners, _triangles);
}

} // namespace lochos
