/*
 * Holds a map's tiles with their resolved looks, and draws the ones in view. SetTile stores a tile
 * and then resolves it and the neighbours that depend on it; the renderer reads only the resolved
 * data. Maps may share one grid after CopyFrom, so writing starts with Edit, which first gives the
 * map a grid of its own. `reach` tells the renderer how far pictures extend beyond their cells'
 * centres.
 */
#include "engine/render/tilemap.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace lochos {
namespace {

/// Cells of room added at a time, so that painting a map does not move it for each new row.
constexpr int GROWTH = 4;

// The maximum is exclusive, and only a side that the cell lies beyond moves. With x from 0 to 3
// and margin 4, cell 5 makes the range end at 5 + 1 + 4 = 10. An empty range becomes the cell
// alone, without margin.
CellRange Including(CellRange range, Cell cell, int margin) {
    if (range.Width() == 0)
        return {cell, {cell.x + 1, cell.y + 1}};
    range.min.x = cell.x < range.min.x ? cell.x - margin : range.min.x;
    range.min.y = cell.y < range.min.y ? cell.y - margin : range.min.y;
    range.max.x = cell.x >= range.max.x ? cell.x + 1 + margin : range.max.x;
    range.max.y = cell.y >= range.max.y ? cell.y + 1 + margin : range.max.y;
    return range;
}

} // namespace

std::size_t Tilemap::Grid::IndexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.y - stored.min.y) * stored.Width() +
           (cell.x - stored.min.x);
}

// `stored` is what has slots, `used` the smaller range that was ever edited. Only used slots need
// moving, since the others are still blank. Growth replaces the slots, so references to them do
// not survive it.
void Tilemap::Grid::Include(Cell cell) {
    if (!stored.Contains(cell)) {
        Grid larger{Including(stored, cell, GROWTH), used, {}, reach};
        larger.slots.resize(static_cast<std::size_t>(larger.stored.Width()) *
                            larger.stored.Height());
        for (int y = used.min.y; y < used.max.y; ++y)
            for (int x = used.min.x; x < used.max.x; ++x)
                larger.slots[larger.IndexOf({x, y})] = std::move(slots[IndexOf({x, y})]);
        *this = std::move(larger);
    }
    used = Including(used, cell, 0);
}

Tilemap::Tilemap(float cellSize) : _cellSize(cellSize), _grid(std::make_shared<Grid>()) {}

void Tilemap::CopyFrom(const Tilemap &other) {
    _cellSize = other._cellSize;
    _grid = other._grid;
    Changed();
}

// Cells outside the used range share one blank slot, so reading any cell is allowed and never
// enlarges the grid.
const Tilemap::Slot &Tilemap::At(Cell cell) const {
    static const Slot empty;
    return _grid->used.Contains(cell) ? _grid->slots[_grid->IndexOf(cell)] : empty;
}

// Copies a shared grid before the first write, so that the other map keeps its contents. The
// reference is good until the next Edit, which may copy or enlarge the grid.
Tilemap::Slot &Tilemap::Edit(Cell cell) {
    if (_grid.use_count() > 1)
        _grid = std::make_shared<Grid>(*_grid);
    _grid->Include(cell);
    return _grid->slots[_grid->IndexOf(cell)];
}

void Tilemap::SetTile(Cell cell, TilePtr tile) {
    // Clearing an empty cell must not stretch the used range.
    if (!tile && !HasTile(cell))
        return;
    // The whole slot is replaced, so a transform or flags set for the former tile go with it. This
    // comes before the resolving below, in which neighbours look at the new tile.
    Edit(cell) = {std::move(tile), {}};
    for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
        for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
            const TilePtr &there = GetTile({x, y});
            if (there && (Cell{x, y} == cell || there->DependsOnNeighbours()))
                Resolve({x, y});
        }
    }
    Changed();
}

void Tilemap::RefreshAllTiles() {
    const CellRange cells = Bounds();
    for (int y = cells.min.y; y < cells.max.y; ++y) {
        for (int x = cells.min.x; x < cells.max.x; ++x)
            if (HasTile({x, y}))
                Resolve({x, y});
    }
    Changed();
}

void Tilemap::Resolve(Cell cell) {
    TileData data;
    GetTile(cell)->GetTileData(cell, *this, data);
    Slot &slot = Edit(cell);
    // Unless the tile locks the transform, what was set on this cell by SetTransformMatrix and
    // SetTileFlags outlives the resolving.
    if (data.flags != TileFlags::LockTransform) {
        data.transform = slot.data.transform;
        data.flags = slot.data.flags;
    }
    slot.data = data;
    RecordReach(data);
}

// One distance serves all four sides: a sprite from -0.5 to 0.5 shifted right by 1 gives 1.5. It
// never shrinks, so it may exceed what is now shown but does not fall short. Call it after Edit,
// as it writes to the grid.
void Tilemap::RecordReach(const TileData &data) {
    const Rect shown = data.transform.Bounds(data.sprite.Bounds());
    _grid->reach = std::max({_grid->reach, -shown.min.x, -shown.min.y, shown.max.x, shown.max.y});
}

void Tilemap::Changed() {
    ++_version;
    if (auto *renderer = GetNode().Get<TilemapRenderer>())
        renderer->InvalidateBounds();
}

bool Tilemap::IsSolid(Cell cell) const {
    return HasTile(cell) && GetTileData(cell).colliderType != TileColliderType::None;
}

void Tilemap::SetTransformMatrix(Cell cell, const Affine &transform) {
    if (HasTile(cell) && GetTileFlags(cell) != TileFlags::LockTransform) {
        TileData &data = Edit(cell).data;
        data.transform = transform;
        RecordReach(data);
        Changed();
    }
}

void Tilemap::SetTileFlags(Cell cell, TileFlags flags) {
    if (HasTile(cell))
        Edit(cell).data.flags = flags;
}

Vec2 Tilemap::CellCenter(Cell cell) const {
    return Vec2{static_cast<float>(cell.x) + 0.5F, static_cast<float>(cell.y) + 0.5F} * _cellSize;
}

// Rounds down, not toward zero: with cells of 2, x = -0.5 lies in cell -1, where a bare cast would
// give 0.
Cell Tilemap::LocalToCell(Vec2 point) const {
    return {static_cast<int>(std::floor(point.x / _cellSize)),
            static_cast<int>(std::floor(point.y / _cellSize))};
}

Rect TilemapRenderer::WorldBounds() const {
    const auto *map = GetNode().Get<Tilemap>();
    if (!map)
        return {};
    const CellRange cells = map->Bounds();
    const Vec2 reach{map->_grid->reach, map->_grid->reach};
    // Measured from the centres of the corner cells, as `reach` is; the -1 turns the exclusive
    // maximum into the last cell.
    return GetNode().World().Bounds({map->CellCenter(cells.min) - reach,
                                     map->CellCenter({cells.max.x - 1, cells.max.y - 1}) + reach});
}

void TilemapRenderer::Draw(DrawList &list) {
    const auto *map = GetNode().Get<Tilemap>();
    if (!map)
        return;
    const Affine toWorld = GetNode().World();
    const Rect view = toWorld.Inverse().Bounds(list.View());
    const Vec2 reach{map->_grid->reach, map->_grid->reach};
    // Widened by `reach` to catch pictures that extend into view from cells outside it. With cells
    // of 1, a reach of 1.5 and a view from x = 10, drawing starts at cell 8, whose centre 8.5 plus
    // 1.5 just touches 10.
    const Cell first = map->LocalToCell(view.min - reach);
    const Cell last = map->LocalToCell(view.max + reach);
    const CellRange cells = map->Bounds();

    // From the top row down, so that a picture reaching over its neighbours is covered by those of
    // the rows below. The limits leave nothing to do when the view misses the map.
    for (int y = std::min(last.y, cells.max.y - 1); y >= std::max(first.y, cells.min.y); --y) {
        for (int x = std::max(first.x, cells.min.x); x <= std::min(last.x, cells.max.x - 1); ++x) {
            const TileData &data = map->GetTileData({x, y});
            if (data.sprite) {
                const Affine toCell{{1, 0}, {0, 1}, map->CellCenter({x, y})};
                // Read from the right: the tile's transform acts about the cell's middle, then the
                // sprite moves to its cell, then into the world.
                list.AddSprite(data.sprite, toWorld * toCell * data.transform, data.color);
            }
        }
    }
}

} // namespace lochos
