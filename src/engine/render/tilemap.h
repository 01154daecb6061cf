#pragma once

#include "engine/render/drawable.h"
#include "engine/render/tile.h"

namespace lochos {

/// A rectangle of cells: from `min`, up to but not including `max`.
struct CellRange {
    Cell min;
    Cell max;

    int Width() const { return max.x - min.x; }
    int Height() const { return max.y - min.y; }
    bool Contains(Cell cell) const {
        return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y;
    }
};

/// A grid of tiles. In its node's space, cell (x, y) spans x..x + 1 by y..y + 1 cell sizes; move
/// the node to offset the grid.
class Tilemap final : public Component {
public:
    explicit Tilemap(float cellSize = 1);

    /// Takes the other map's cell size and cells. It costs nothing, as they share the cells until
    /// one is changed: paint a map once, and copy it into each clone of a template.
    void CopyFrom(const Tilemap &other);

    float CellSize() const { return _cellSize; }
    /// Holds every cell that has had a tile.
    CellRange Bounds() const { return _grid->used; }
    /// Grows with every change, for whoever derives something from the cells.
    std::uint64_t Version() const { return _version; }

    /// Null for an empty cell.
    const TilePtr &GetTile(Cell cell) const { return At(cell).tile; }
    bool HasTile(Cell cell) const { return GetTile(cell) != nullptr; }
    /// Puts a tile in the cell, or clears it, and resolves it and the rule tiles around it.
    void SetTile(Cell cell, TilePtr tile);
    /// Resolves every cell again. A transform and flags set by hand stay, unless the tile locks its
    /// own.
    void RefreshAllTiles();

    /// What the cell was resolved to.
    const TileData &GetTileData(Cell cell) const { return At(cell).data; }
    /// Whether the cell has a tile that colliders count.
    bool IsSolid(Cell cell) const;

    /// The two setters do nothing to an empty cell.
    const Affine &GetTransformMatrix(Cell cell) const { return At(cell).data.transform; }
    void SetTransformMatrix(Cell cell, const Affine &transform);
    TileFlags GetTileFlags(Cell cell) const { return At(cell).data.flags; }
    void SetTileFlags(Cell cell, TileFlags flags);

    /// In the node's space.
    Vec2 CellCenter(Cell cell) const;
    Cell LocalToCell(Vec2 point) const;

private:
    friend class TilemapRenderer;

    struct Slot {
        TilePtr tile;
        TileData data;
    };
    struct Grid {
        /// The cells that `slots` holds, row by row; it has room to grow.
        CellRange stored;
        CellRange used;
        std::vector<Slot> slots;
        /// How far any sprite has reached from the middle of its cell.
        float reach = 0;

        std::size_t IndexOf(Cell cell) const;
        void Include(Cell cell);
    };

    const Slot &At(Cell cell) const;
    Slot &Edit(Cell cell);
    void Resolve(Cell cell);
    void RecordReach(const TileData &data);
    void Changed();

    float _cellSize;
    std::shared_ptr<Grid> _grid;
    std::uint64_t _version = 0;
};

/// Draws the Tilemap of its node: the cells in view only, the top row first.
class TilemapRenderer final : public Drawable {
public:
    explicit TilemapRenderer(SortingLayer layer = SortingLayer::Ground, int order = 0) {
        SetSorting(layer, order);
    }

    void Draw(DrawList &list) override;
    Rect WorldBounds() const override;

private:
    friend class Tilemap;
};

} // namespace lochos
