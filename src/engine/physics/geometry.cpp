/*
 * Turns polygons and sets of grid cells into simpler shapes. Triangulate cuts off one corner at a
 * time, TraceOutlines walks along the borders of the cells, and MergeIntoRectangles grows one
 * rectangle after another. The two cell functions first copy their input into a set sorted by row,
 * which drops duplicates and makes the lowest, leftmost cell come first.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <set>
#include <utility>

namespace lochos {
namespace {

// (5, 0) sorts before (0, 1), so a stretch of one row is a single range in the set.
struct RowOrder {
    bool operator()(Vec2i a, Vec2i b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};
using CellSet = std::set<Vec2i, RowOrder>;

Vec2 ToPoint(Vec2i corner) { return {static_cast<float>(corner.x), static_cast<float>(corner.y)}; }

/// The four ways to walk along a border, each a left turn from the one before.
constexpr std::array<Vec2i, 4> WAYS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
/// The corner of a cell from which each way has that cell on its left.
constexpr std::array<Vec2i, 4> WAY_STARTS{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

constexpr std::size_t Left(std::size_t way) { return (way + 1) % 4; }
// Adding 3 steps back by one without going below zero: way 0 gives 3.
constexpr std::size_t Right(std::size_t way) { return (way + 3) % 4; }

// The corner at b must not turn right, and no other point may lie in the triangle or on its edge.
// A straight corner, such as (0, 0), (1, 0), (2, 0), always passes, and its triangle has no area.
bool IsEar(const std::vector<Vec2> &polygon, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                      Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0 &&
                      Cross(b - a, c - b) > 0;
           });
}

} // namespace

float DoubleArea(std::span<const Vec2> polygon) {
    float area = 0;
    // A fan of triangles from the first point: the unit square adds 1 and 1 to give 2. Fewer than
    // three points give 0.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return area;
}

std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    // IsEar takes left turns for outer corners, so the points must run counter-clockwise.
    if (DoubleArea(polygon) < 0)
        std::ranges::reverse(polygon);

    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t at = 0; polygon.size() >= 3 && at < polygon.size();) {
        const Vec2 before = polygon[(at + polygon.size() - 1) % polygon.size()];
        const Vec2 after = polygon[(at + 1) % polygon.size()];
        if (IsEar(polygon, before, polygon[at], after)) {
            triangles.push_back({before, polygon[at], after});
            // A cut changes the corners beside it, so the search starts over from 0. It ends when
            // two points remain or no ear is found.
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(std::exchange(at, 0)));
        } else {
            ++at;
        }
    }
    return triangles;
}

std::vector<std::vector<Vec2>> TraceOutlines(std::span<const Vec2i> cells, float bevel) {
    const CellSet filled(cells.begin(), cells.end());
    CellSet tracedBottoms;
    std::vector<std::vector<Vec2>> outlines;

    // Every border runs along the bottom of some cell.
    for (const Vec2i first : filled) {
        if (filled.contains(first - WAYS[1]) || tracedBottoms.contains(first))
            continue;

        std::vector<Vec2> &outline = outlines.emplace_back();
        Vec2i cell = first;
        std::size_t way = 0;
        do {
            if (way == 0)
                tracedBottoms.insert(cell);
            // The end of the current edge: for cell (0, 0) and way 0 this is (1, 0).
            const Vec2 corner = ToPoint(cell + WAY_STARTS[way] + WAYS[way]);
            const Vec2i ahead = cell + WAYS[way];
            const auto turnTo = [&](std::size_t next) {
                // With a bevel of 0.25, corner (1, 0) of a lone cell becomes (0.75, 0) and (1,
                // 0.25). The second point follows the new way, so way changes between the two.
                outline.push_back(corner - ToPoint(WAYS[way]) * bevel);
                way = next;
                if (bevel > 0)
                    outline.push_back(corner + ToPoint(WAYS[way]) * bevel);
            };
            // The diagonal cell is tried first, even when the cell ahead is empty; this joins
            // cells that touch only at a corner.
            if (filled.contains(ahead + WAYS[Right(way)])) {
                turnTo(Right(way));
                // way has already turned here, so this is the diagonal cell.
                cell = ahead + WAYS[way];
            } else if (filled.contains(ahead)) {
                cell = ahead;
            } else {
                turnTo(Left(way));
            }
        } while (cell != first || way != 0);
    }
    return outlines;
}

std::vector<Rect> MergeIntoRectangles(std::span<const Vec2i> cells) {
    CellSet left(cells.begin(), cells.end());
    std::vector<Rect> rectangles;
    while (!left.empty()) {
        const Vec2i min = *left.begin();
        Vec2i max = min;
        while (left.contains({max.x, min.y}))
            ++max.x;

        // Takes a row only if it has the full width. Cells (0, 0), (1, 0) and (0, 1) give a
        // rectangle from (0, 0) to (2, 1), then one from (0, 1) to (1, 2).
        const auto takeRow = [&](int y) {
            for (int x = min.x; x < max.x; ++x)
                if (!left.contains({x, y}))
                    return false;
            left.erase(left.find({min.x, y}), left.lower_bound({max.x, y}));
            return true;
        };
        while (takeRow(max.y))
            ++max.y;
        rectangles.push_back({ToPoint(min), ToPoint(max)});
    }
    return rectangles;
}

} // namespace lochos
