#pragma once

#include "engine/core/math.h"
#include "level/ground/map_block.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lochos {

/// The characters of a block's map. Each constant is the set of those that count as its kind.
namespace Cells {
inline constexpr std::string_view WALL = "#";
inline constexpr std::string_view MASONRY = "W";
inline constexpr std::string_view TENT = "A";
inline constexpr std::string_view DEPTHS = "D";
inline constexpr std::string_view SHALLOWS = "~";
inline constexpr std::string_view WATER = "~D";
inline constexpr std::string_view MUD = ",";
inline constexpr std::string_view ROAD = "=";
inline constexpr std::string_view PAVING = "+";
inline constexpr std::string_view LONG_GRASS = "\"";
inline constexpr std::string_view FOREST = "T";
inline constexpr std::string_view SPARSE_WOOD = "t";
inline constexpr std::string_view HILL = "hH";
inline constexpr std::string_view SUMMIT = "H";
inline constexpr std::string_view TURF = ".";
inline constexpr std::string_view BLOCKED = "#WAD";
inline constexpr std::string_view ALL = ".#WAD~,=+\"TthH";
} // namespace Cells

/// Something that stands in a block, in world units from the block's centre.
struct BlockObject {
    enum class Kind {
        /// A clone of the template `Prefabs/Spawners/<resource>`.
        Spawner,
        Stakes,
        Fence,
        Crate,
        Amphora,
        /// The picture `scenery/<resource>`.
        Scenery,
        /// Scenery that soldiers must go round.
        Column,
        /// A picture from the ground's own group.
        Tree,
        /// An empty node, for a hand-built level to find by name.
        Marker,
    };

    Kind kind = Kind::Marker;
    std::string_view resource;
    std::string name;
    Vec2 position;
    float heading = 0;
    /// Copies stand side by side, `spacing` apart, or in a heap when that is 0.
    int count = 1;
    float spacing = 0;
    /// The chance that it is there on the first level, and on the last.
    float earlyChance = 1;
    float lateChance = 1;
    /// Of the objects that share a group, one stays.
    std::string group;
    int line = 0;
};

/// A map block as it was drawn, or one of the forms derived from that. Cell (0, 0) is the lower
/// left one.
struct BlockLayout {
    using Side = MapBlock::Direction;
    static constexpr int SIZE = MapBlock::BLOCK_SIZE;
    static constexpr float CELL = MapBlock::BLOCK_SCALE;
    static constexpr std::array SIDES{Side::BOTTOM, Side::TOP, Side::LEFT, Side::RIGHT};
    /// What a side with a gate looks like in every block, so that any two join.
    static constexpr std::string_view GATE = "#######..==..#######";

    /// The file, and its line that holds the map's top row.
    std::string file;
    int mapLine = 0;
    GroundType ground = GroundType::GRASSLAND;
    /// The resource name. A file that gives one is for a hand-built level, and is used as drawn.
    std::string name;
    /// The gate that leads out of the maze, and whether the player comes in by it.
    std::optional<Side> outerGate;
    bool isEntrance = false;
    std::vector<Side> optionalGates;
    std::array<std::array<char, SIZE>, SIZE> rows{};
    std::vector<BlockObject> objects;

    static bool Holds(Vec2i cell);
    /// The cell that lies `along` a side from its lower or left end, and `depth` cells in.
    static Vec2i SideCell(Side side, int along, int depth = 0);
    static Vec2 CenterOf(Vec2i cell);
    static Vec2i CellAt(Vec2 position);
    /// Every cell, row by row from the bottom.
    static const std::vector<Vec2i> &AllCells();

    /// Beyond the block's edge, the nearest cell: the next block looks the same there.
    char At(Vec2i cell) const;
    void Set(Vec2i cell, char value);
    bool Is(Vec2i cell, std::string_view kinds) const;
    /// True when one of the eight cells around is of these kinds.
    bool Touches(Vec2i cell, std::string_view kinds) const;
    bool HasGate(Side side) const;
    /// The block's record, without its walk matrix.
    MapBlock Record() const;

    /// An error that names the file and a line of it.
    std::runtime_error ErrorAt(int line, std::string_view message) const;
    std::runtime_error ErrorAt(Vec2i cell, std::string_view message) const;
};

/// The unit vector that points out of a block through one side.
Vec2 Outward(MapBlock::Direction side);

} // namespace lochos
