#pragma once

#include "content/blocks/block_layout.h"

#include <filesystem>

namespace lochos {

class Node;

/// Adds what the authoring tools expect of their scene. It needs a running App, and an empty stage.
void SetUpAuthoringStage();

/// Builds a block at the top of the scene with all that it might hold, and prepares it with the
/// authoring tools.
Node &AuthorBlock(const BlockLayout &block);

/// Checks the block files, and writes the record of each block below `assetsDir`, in place of the
/// records that are there. Returns their number.
int WriteBlockRecords(const std::filesystem::path &assetsDir);

} // namespace lochos
