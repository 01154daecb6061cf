/*
 * Turns the painted tiles of a block into its walk matrix and stores the result as a record.
 * Rewriting recalculates the matrix first, so the file holds what the tiles show now. The marks of
 * both layers add up in one matrix.
 */
#include "data/text/file_management.h"
#include "engine/core/log.h"
#include "engine/physics/tilemap_collider.h"
#include "engine/render/tilemap.h"
#include "engine/scene/node.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"

namespace lochos {

std::filesystem::path
GroundBlock::RewriteFileFromCorrentBlockState(const std::filesystem::path &assetsDir) {
    std::string record = std::string(Ground::PATH_TO_GRIDS) +
                         Ground::PATH_TO_BLOCK_OF_TYPE(block.type) + GetNode().Name() + ".xml";
    // A backslash separates directories on Windows alone, so slashes take its place before the
    // path is split into folders.
    std::ranges::replace(record, '\\', '/');
    std::filesystem::path path = assetsDir / record;

    CalcMatrixFromTiles();
    std::filesystem::create_directories(path.parent_path());
    Tools::FileManagement::Serialize(path, block);
    Log::Info("GroundBlock -- RecalculateMabBlockMatrix -- Done! -- " + GetNode().Name());
    return path;
}

void GroundBlock::CalcMatrixFromTiles() {
    // Starting from a free matrix keeps cells of erased tiles from staying blocked.
    block.Grid.assign(MapBlock::BLOCK_SIZE, std::vector<bool>(MapBlock::BLOCK_SIZE));
    const auto &children = GetNode().Children();
    const auto grid =
        std::ranges::find_if(children, [](Node *child) { return child->Get<TileGrid>(); });
    if (grid != children.end()) {
        FindTilesInLayer(**grid, "lower layer");
        FindTilesInLayer(**grid, "uper layer");
    }
}

void GroundBlock::FindTilesInLayer(const Node &child, std::string_view name) {
    const Node *layer = child.FindChild(name);
    if (!layer)
        return;
    const Ground *ground = Ground::Instance();
    if (!ground)
        throw std::logic_error("Only a scene's Ground can tell which layers block the way");
    for (const Node *tiles : layer->Children())
        if (tiles->Get<TilemapCollider>() &&
            ground->UnwalkablePathLayers().Contains(tiles->GetLayer()))
            CalcMatrix(block, tiles->Require<Tilemap>());
}

void GroundBlock::CalcMatrix(MapBlock &record, const Tilemap &map) {
    // Tile coordinates count from the block's middle, matrix indices from its corner: with 20
    // cells, index 0 reads tile -10 and index 19 reads tile 9.
    constexpr int HALF = MapBlock::BLOCK_SIZE / 2;
    for (int row = 0; row < MapBlock::BLOCK_SIZE; ++row)
        for (int col = 0; col < MapBlock::BLOCK_SIZE; ++col)
            if (map.HasTile({col - HALF, row - HALF}))
                record.Grid[row][col] = true;
}

} // namespace lochos
