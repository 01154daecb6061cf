#pragma once

#include "content/blocks/block_layout.h"

#include <filesystem>

namespace lochos {

struct ViewOptions {
    std::filesystem::path file;
    /// As the player sees it, without the designer's markers.
    bool plain = false;
};

/// Draws one block with all that it might hold.
void DrawBlockView(const BlockLayout &layout, const ViewOptions &options);

/// Starts the game, goes to a level, and draws the whole of it.
void DrawSceneView(int sceneIndex, const ViewOptions &options);

} // namespace lochos
