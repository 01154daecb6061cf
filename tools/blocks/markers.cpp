/*
 * Turns data that is normally invisible into coloured lines in the scene. AddMarkers makes one Pen
 * and hands it to the marking functions, which search the scene for components of each kind and
 * draw their shapes. Shapes pass through Pen::Line in the end, which leaves a new node in the
 * scene for each line. The scene must therefore be complete before the markers are added, and a
 * second call would add a second set.
 */
#include "markers.h"

#include "battle/ai/squad_spawner.h"
#include "battle/ai/squadless_unit_spawner.h"
#include "battle/terrain/obstacles.h"
#include "battle/terrain/terrain_height.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"

namespace lochos {
namespace {

constexpr float CELL = MapBlock::BLOCK_SCALE;

/// Draws lines in the world, over everything on the ground.
class Pen {
public:
    // The width is in world units, so the caller has to convert from pixels.
    explicit Pen(float width) : _width(width) {}

    void Line(const std::vector<Vec2> &points, Color color) const {
        auto &line = Node::Create("Marker").Add<LineRenderer>();
        line.SetPositions(points);
        line.SetWidth(_width);
        line.SetColor(color);
    }

    /// `points` are in the space of `toWorld`.
    void Outline(std::vector<Vec2> points, const Affine &toWorld, bool closed, Color color) const {
        // Closing repeats the first point at the end, so a triangle becomes four points. An empty
        // list has no first point to repeat and is left alone.
        if (closed && !points.empty())
            points.push_back(points.front());
        // The list was passed by value, so the collider's own points are not moved.
        for (Vec2 &point : points)
            point = toWorld.Point(point);
        Line(points, color);
    }

    void Box(const Rect &box, const Affine &toWorld, Color color) const {
        Outline({box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, toWorld, true,
                color);
    }

    void Circle(Vec2 center, float radius, Color color) const {
        std::vector<Vec2> points;
        // Sixty points, six degrees apart; closing the outline adds the first one again.
        for (int degrees = 0; degrees < 360; degrees += 6)
            points.push_back(DirectionOf(static_cast<float>(degrees)) * radius);
        Outline(points, Affine::From(center), true, color);
    }

private:
    float _width;
};

template <class T> std::vector<T *> All() { return Scene::Get().FindComponents<T>(); }

Rect CellSquare(int row, int col, float side) {
    // Columns run along x and rows along y, and the half moves from the cell's corner to its
    // middle: row 2, column 3 is centred on (3.5, 2.5) cells.
    return Rect::Around(Vec2{static_cast<float>(col) + 0.5F, static_cast<float>(row) + 0.5F} * CELL,
                        {side, side});
}

void MarkBlockedCells(const Pen &pen) {
    // Black squares show the walk grid of the whole ground, and white ones the grids of the single
    // blocks. The white ones are slightly larger, so both can be seen where they fall on the same
    // cell. Without a ground only the white ones are drawn.
    if (const Ground *ground = Ground::Instance()) {
        const WalkGrid &grid = *ground->Grid();
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                if (grid.IsBlocked({col, row}))
                    pen.Box(CellSquare(row, col, CELL / 1.2F), {}, Colors::BLACK);
    }
    for (const GroundBlock *placed : All<GroundBlock>()) {
        // A block's node stands at its middle, while its grid counts from the lowest corner, half
        // a block away on both axes.
        const Vec2 corner =
            placed->GetNode().Position() - Vec2{0.5F, 0.5F} * MapBlock::WORLD_BLOCK_SIZE;
        const auto &grid = placed->block.Grid;
        for (int row = 0; row < std::ssize(grid); ++row)
            for (int col = 0; col < std::ssize(grid[row]); ++col)
                if (grid[row][col])
                    pen.Box(CellSquare(row, col, CELL / 1.1F), Affine::From(corner), Colors::WHITE);
    }
}

void MarkColliders(const Pen &pen) {
    // Points are in the space of the collider's node and are carried into the world by its
    // transform. Polygons are closed, while edges stay open, since their two ends need not meet.
    for (const auto *polygon : All<PolygonCollider>())
        pen.Outline(polygon->Points(), polygon->GetNode().World(), true, Colors::BLUE);
    for (const auto *edge : All<EdgeCollider>())
        pen.Outline(edge->Points(), edge->GetNode().World(), false, Colors::BLUE);
    for (const auto *box : All<BoxCollider>())
        pen.Box(box->Box(), box->GetNode().World(), Colors::BLUE);
    for (const auto *circle : All<CircleCollider>())
        pen.Circle(circle->GetNode().Position(), circle->Radius(), Colors::BLUE);
}

void MarkReach(const Pen &pen, Vec2 post, const AiSquadController::DistancesSettings &distances) {
    // Three rings share one centre: red for the distance that activates the squad, green for the
    // area it defends, yellow for the area it attacks.
    pen.Circle(post, distances.distanceToActivateSquad, Colors::RED);
    pen.Circle(post, distances.radiusOfDefendArea, Colors::GREEN);
    pen.Circle(post, distances.radiusOfAttackArea, Colors::YELLOW);
}

void MarkSquads(const Pen &pen) {
    for (const SquadSpawner *spawner : All<SquadSpawner>()) {
        const Node &marker = spawner->GetNode();
        // The first child marks where the squad is to look, so a spawner must have one. The line
        // runs to it and ends in a small circle.
        const Vec2 lookTarget = marker.Child(0).Position();
        pen.Line({marker.Position(), lookTarget}, Colors::RED);
        pen.Circle(lookTarget, 1, Colors::RED);
        // Rings are drawn only for spawners that set distances of their own; those on the defaults
        // show just the line.
        if (spawner->aiSettings && !spawner->aiSettings->useDefaultDistancesOptions)
            MarkReach(pen, marker.Position(), spawner->aiSettings->distancesOptions);
    }
    // Squads that already exist carry their distances themselves, so they get rings in any case.
    for (const AiSquadController *leader : All<AiSquadController>())
        MarkReach(pen, leader->Post(), leader->distancesOptions);
    for (const SquadlessUnitSpawner *spawner : All<SquadlessUnitSpawner>())
        pen.Circle(spawner->GetNode().Position(), spawner->radiusSpawn, Colors::WHITE);
    for (const KillAllUnitsInRangeOnAwake *clearing : All<KillAllUnitsInRangeOnAwake>())
        pen.Circle(clearing->GetNode().Position(), clearing->range, Colors::WHITE);
}

} // namespace

void AddMarkers(float lineWidth) {
    const Pen pen(lineWidth);
    MarkBlockedCells(pen);
    MarkColliders(pen);
    for (const TerrainHeight *hill : All<TerrainHeight>()) {
        // The small circle is the hill's centre, and the grey one shows how far its distance
        // reaches.
        pen.Circle(hill->center->Position(), 0.5F, Colors::BLUE);
        pen.Circle(hill->center->Position(), hill->distance, Colors::GREY);
    }
    MarkSquads(pen);
}

} // namespace lochos
