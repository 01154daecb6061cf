#pragma once

#include "engine/render/texture.h"

#include <filesystem>
#include <string_view>

namespace lochos {

/// The index of all sprites, and the pages that hold their pixels. The index is read once for the
/// process; pages go to the graphics device on first use and leave it with the app.
class Atlas {
public:
    /// Adds the sprites of `folder`/atlas.json, unless it has been read before. Throws
    /// std::runtime_error when the index is missing or broken.
    static void Mount(const std::filesystem::path &folder);

    /// Loads the pages of every sprite whose key begins with `prefix` ("soldier/"), so that its
    /// first appearance costs no hitch. Does nothing when the app does not draw.
    static void Preload(std::string_view prefix);

    /// A sprite's pixels at the finest detail, read from disk; empty for an unknown key.
    static Bitmap ReadPixels(std::string_view key);

    /// Picks the coarsest detail level that is sharp on a screen of this height.
    static void ChooseDetail(int screenHeight);
    /// Frees the large pages that nothing has asked for since the previous call.
    static void FreeUnusedPages();
    static void FreeAllPages();
    static int LoadedPageCount();
};

} // namespace lochos
