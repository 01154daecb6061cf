#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace lochos {

class Tilemap;

/// A cell of a tile map; y grows upward.
using Cell = Vec2i;

enum class TileFlags : std::uint8_t {
    None,
    /// The tile decides the cell's transform, and Tilemap::SetTransformMatrix is ignored.
    LockTransform,
};

enum class TileColliderType : std::uint8_t {
    None,
    /// The whole cell is solid to a tile-map collider.
    Grid,
};

/// What a tile makes of one cell.
struct TileData {
    /// Its pivot lies on the middle of the cell. It may reach over the neighbours.
    Sprite sprite;
    Color color;
    /// Turns, mirrors or shifts the sprite about the middle of the cell.
    Affine transform;
    TileFlags flags = TileFlags::None;
    TileColliderType colliderType = TileColliderType::Grid;
};

/// Something that can be put in the cells of tile maps. One tile serves any number of cells.
class TileBase {
public:
    virtual ~TileBase() = default;
    /// Resolves one cell into `data`, which arrives with its defaults.
    virtual void GetTileData(Cell cell, const Tilemap &map, TileData &data) = 0;
    /// Whether its cells must be resolved again when a neighbour changes.
    virtual bool DependsOnNeighbours() const { return false; }
};

using TilePtr = std::shared_ptr<TileBase>;

/// A tile that looks the same everywhere.
class Tile : public TileBase {
public:
    explicit Tile(Sprite sprite = {}, TileColliderType colliderType = TileColliderType::Grid)
        : sprite(sprite), colliderType(colliderType) {}

    void GetTileData(Cell cell, const Tilemap &map, TileData &data) override;

    Sprite sprite;
    Color color;
    TileColliderType colliderType;
};

/// One case of a rule tile: which neighbours it needs, and what the cell then shows.
struct TilingRule {
    /// Further ways for the pattern to fit; the sprite is turned or mirrored to match. `Any` tries
    /// all eight, in an order that differs from cell to cell.
    enum class Match : std::uint8_t { Fixed, Rotated, MirrorX, MirrorY, Any };

    /// The bits of a set of neighbours, clockwise from the top.
    enum Neighbour : std::uint8_t {
        N = 1,
        NE = 2,
        E = 4,
        SE = 8,
        S = 16,
        SW = 32,
        W = 64,
        NW = 128,
    };

    /// Reads the 3 by 3 cells around and including the tile's own, top row first: '#' must join,
    /// '.' must not, '?' may do either; spaces are skipped. "?.? ### ?#?" is a top edge. Throws
    /// std::invalid_argument for anything else.
    static TilingRule FromPattern(std::string_view pattern, std::vector<Sprite> sprites,
                                  Match match = Match::Fixed);

    std::uint8_t joined = 0; ///< neighbours that must join
    std::uint8_t apart = 0;  ///< neighbours that must not
    /// Variants: a hash of the cell picks one. Repeat a sprite to make it more common.
    std::vector<Sprite> sprites;
    Match match = Match::Fixed;
    TileColliderType colliderType = TileColliderType::Grid;
};

/// A tile that picks its sprite, turn and mirroring from its neighbours: the first rule that fits
/// holds, and the defaults when none does. A subclass may override GetTileData to act after it.
class RuleTile : public TileBase {
public:
    void GetTileData(Cell cell, const Tilemap &map, TileData &data) override;
    bool DependsOnNeighbours() const override { return true; }

    Sprite defaultSprite;
    TileColliderType defaultColliderType = TileColliderType::Grid;
    std::vector<TilingRule> tilingRules;

    /// Whether a neighbouring cell's tile (null when it is empty) continues this one.
    virtual bool Joins(const TileBase *neighbour) const { return neighbour == this; }
};

/// A well-mixed number that is always the same for one cell.
std::uint32_t HashCell(Cell cell);

} // namespace lochos
