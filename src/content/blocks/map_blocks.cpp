/*
 * Turns block files into templates and places them in levels. RegisterMapBlocks reads the files,
 * derives the finished blocks and registers a builder for each under its template path; PlaceBlock
 * later looks the same path up, so the blocks must be registered first. Both get the path from
 * TemplatePath, which keeps them in step.
 */
#include "content/blocks/map_blocks.h"

#include "content/blocks/block_builder.h"
#include "content/blocks/block_file.h"
#include "content/blocks/block_forms.h"
#include "content/blocks/tile_sets.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"

#include <fmt/core.h>
#include <map>
#include <set>

namespace lochos {
namespace {

std::string TemplatePath(GroundType type, std::string_view name) {
    return fmt::format("{}{}{}", Ground::PATH_TO_PREFABS, Ground::PATH_TO_BLOCK_OF_TYPE(type),
                       name);
}

} // namespace

std::vector<BlockLayout> ReadBlockFiles(const std::filesystem::path &dataDir) {
    std::vector<BlockLayout> layouts;
    for (const GroundType ground : {GroundType::GRASSLAND, GroundType::SWAMP}) {
        // In order of name, on which the blocks' numbers depend.
        std::set<std::filesystem::path> files;
        // Subfolders are not entered, and a missing folder throws.
        for (const auto &entry :
             std::filesystem::directory_iterator(dataDir / "blocks" / GroupOf(ground)))
            if (entry.path().extension() == ".block")
                files.insert(entry.path());
        for (const auto &file : files)
            layouts.push_back(ParseBlockFile(ReadFile(file).value(),
                                             file.lexically_relative(dataDir).string(), ground));
    }
    return layouts;
}

// A named layout passes through as it is. The forms of an unnamed one are numbered by kind, and
// the count runs on across files: the third form of kind K is "K (3)", and a new file that sorts
// earlier can renumber it.
std::vector<BlockLayout> DeriveBlocks(const std::vector<BlockLayout> &drawn) {
    std::vector<BlockLayout> blocks;
    std::map<std::string, int> counts;
    for (const BlockLayout &layout : drawn) {
        if (!layout.name.empty()) {
            if (++counts[TemplatePath(layout.ground, layout.name)] > 1)
                throw layout.ErrorAt(1, "another block has the same name");
            blocks.push_back(layout);
            continue;
        }
        for (BlockLayout &form : DeriveForms(layout)) {
            const std::string kind = form.Record().ToString();
            form.name = fmt::format("{} ({})", kind, ++counts[kind]);
            blocks.push_back(std::move(form));
        }
    }
    return blocks;
}

void RegisterMapBlocks() {
    Resources &resources = Resources::Get();
    for (BlockLayout &block : DeriveBlocks(ReadBlockFiles(resources.DataDir()))) {
        // Must come before the capture below, which moves the block and its name away.
        const std::string path = TemplatePath(block.ground, block.name);
        resources.RegisterTemplate(
            path, [block = std::move(block)](Node &root) { BuildBlock(root, block); });
    }
}

Node &PlaceBlock(Node &ground, GroundType type, std::string_view name, Vec2i posInMinigrid) {
    // The middle of the grid cell: position (2, 0) puts the block 2.5 block sizes along x and 0.5
    // along y.
    const Vec2 center{static_cast<float>(posInMinigrid.x) + 0.5F,
                      static_cast<float>(posInMinigrid.y) + 0.5F};
    return Resources::Get()
        .LoadTemplate(TemplatePath(type, name))
        .Instantiate(&ground, [&](Node &root) {
            root.SetLocalPosition(center * MapBlock::WORLD_BLOCK_SIZE);
            root.Require<GroundBlock>().posInMinigrid = posInMinigrid;
        });
}

} // namespace lochos
