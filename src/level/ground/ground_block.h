#pragma once

#include "engine/scene/component.h"
#include "level/ground/map_block.h"

#include <filesystem>

namespace lochos {

class Tilemap;

/// Sits on the root of every map block, whose node is named as its record is.
class GroundBlock : public Component {
public:
    /// A block that is placed by hand needs at least its `type`.
    MapBlock block;
    /// Column and row in the maze.
    Vec2i posInMinigrid;

    /// Replaces `block` by the record that bears the node's name. Throws when there is none.
    void LoadBlockStateFromFile();

    /// Works out the walk matrix from the tile maps that block the way.
    void CalcMatrixFromTiles();
    /// For authoring: does that, and writes the record below `assetsDir`. Returns its file.
    std::filesystem::path RewriteFileFromCorrentBlockState(const std::filesystem::path &assetsDir);

private:
    void FindTilesInLayer(const Node &child, std::string_view name);
    static void CalcMatrix(MapBlock &record, const Tilemap &map);
};

/// Marks the child of a block that holds its layers of tile maps.
class TileGrid : public Component {};

} // namespace lochos
