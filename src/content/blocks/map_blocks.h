#pragma once

#include "content/blocks/block_layout.h"

#include <filesystem>

namespace lochos {

class Node;

/// Reads the block files of both grounds from the folder `blocks` in `dataDir`.
std::vector<BlockLayout> ReadBlockFiles(const std::filesystem::path &dataDir);

/// Every block that the files give rise to, each with its resource name.
std::vector<BlockLayout> DeriveBlocks(const std::vector<BlockLayout> &drawn);

/// Registers the template of every block.
void RegisterMapBlocks();

/// Places a block in a hand-built level, as a child of the node that has the Ground. The markers of
/// its file can be found below it by name.
Node &PlaceBlock(Node &ground, GroundType type, std::string_view name, Vec2i posInMinigrid);

} // namespace lochos
