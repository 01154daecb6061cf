/*
 * Builds every block in full on an authoring stage and saves its record to disk. WriteBlockRecords
 * first checks all the drawn layouts, then takes the derived blocks one at a time through
 * AuthorBlock, writes each record and destroys the block, and at last deletes the records that
 * this run did not write. SetUpAuthoringStage has to come first, as the tools look for its
 * components.
 */
#include "content/blocks/block_records.h"

#include "battle/layers.h"
#include "battle/terrain/drop_on_break.h"
#include "content/blocks/block_builder.h"
#include "content/blocks/block_rules.h"
#include "content/blocks/map_blocks.h"
#include "content/blocks/tile_sets.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "level/authoring/block_cleaning.h"
#include "level/authoring/tile_baking.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"

#include <set>

namespace lochos {

void SetUpAuthoringStage() {
    Node &stage = Node::Create("Authoring");
    stage.Add<Ground>().directFindPathLayers = Layers::OBSTACLES;
    stage.Add<DropOnBreakResourcesManager>();
    auto &tiles = stage.Add<ConvertTileResourceManager>().resourseToConvert;
    tiles.push_back(std::make_shared<Tile>());
    for (const GroundType ground : {GroundType::GRASSLAND, GroundType::SWAMP})
        for (const Sprite sprite : Sprite::FindAll(GroupOf(ground) + '/'))
            tiles.push_back(std::make_shared<Tile>(sprite));
}

Node &AuthorBlock(const BlockLayout &block) {
    const auto build = [&](Node &root) { BuildBlock(root, block, BlockContents::Everything); };
    Node &root = Template(block.name, build).Instantiate();
    root.Add<ConvertBlockToExpected>();
    root.Add<SetAllTileCollidersToUseByComposite>();
    // Painting makes this node only where some water shows, so a dry block has nothing for the
    // tool to work on.
    if (root.FindChild("GroundTiles/lower layer/WaterOutter"))
        root.Add<SetAllWaterOutterToDefaultPhysicLayer>();
    // A tool that has done its work is gone from the node by now, so one that is still here has
    // failed.
    if (const auto *left = root.Get<BlockTool>())
        throw block.ErrorAt(block.mapLine, TypeName(typeid(*left)) + " failed");
    return root;
}

int WriteBlockRecords(const std::filesystem::path &assetsDir) {
    const std::vector<BlockLayout> drawn = ReadBlockFiles(Resources::Get().DataDir());
    // Mistakes are gathered over all layouts and thrown together, before any record is touched;
    // each layout adds its first one.
    std::string mistakes;
    for (const BlockLayout &layout : drawn) {
        try {
            CheckBlockRules(layout);
        } catch (const std::runtime_error &mistake) {
            mistakes += (mistakes.empty() ? "" : "\n") + std::string(mistake.what());
        }
    }
    if (!mistakes.empty())
        throw std::runtime_error(mistakes);

    std::set<std::filesystem::path> written;
    for (const BlockLayout &block : DeriveBlocks(drawn)) {
        Node &root = AuthorBlock(block);
        written.insert(root.Require<GroundBlock>().RewriteFileFromCorrentBlockState(assetsDir));
        root.DestroyImmediate();
    }

    // Listed first and removed afterwards, since deleting files during the walk could upset the
    // iterator. Paths are compared as spelled, so the written ones must begin with the same
    // assetsDir.
    std::vector<std::filesystem::path> stale;
    for (const auto &entry :
         std::filesystem::recursive_directory_iterator(assetsDir / "TextAssets/MapBlockPathMatrix"))
        if (entry.path().extension() == ".xml" && !written.contains(entry.path()))
            stale.push_back(entry.path());
    for (const auto &file : stale)
        std::filesystem::remove(file);
    // Counts distinct files: two blocks that wrote to the same path would count once.
    return static_cast<int>(written.size());
}

} // namespace lochos
