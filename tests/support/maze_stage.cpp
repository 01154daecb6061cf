/*
 * Runs the ground generator with bare blocks in place of the real prefabs. Start-up registers one
 * such template per grid record, then offers the common scene as the single stage. A test makes a
 * ground with NewGround and passes it to Generate, which steps frames until the ground reports
 * that it is done.
 */
#include "support/maze_stage.h"

#include "content/common/common_scene.h"
#include "engine/storage/resources.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"
#include "level/ground/ground_block.h"
#include "services/services.h"

namespace lochos::test {
namespace {

// Swaps the grid folder for the prefab folder and keeps the rest of the path, so the record "a/b"
// under the one becomes the template "a/b" under the other.
void RegisterBareBlocks() {
    for (const std::string &path : Resources::Get().TextsIn(Ground::PATH_TO_GRIDS))
        Resources::Get().RegisterTemplate(std::string(Ground::PATH_TO_PREFABS) +
                                              path.substr(Ground::PATH_TO_GRIDS.size()),
                                          [](Node &node) { node.Add<GroundBlock>(); });
}

AppConfig Configure(const std::filesystem::path &dataDir) {
    AppConfig config;
    config.dataDir = dataDir;
    config.setUp = [] {
        Services::Start({.profileDir = {}, .offline = true});
        RegisterCommonResources();
        RegisterBareBlocks();
        return std::vector<SceneDefinition>{{"Stage", [](Node &root) { AddCommonScene(root); }}};
    };
    return config;
}

} // namespace

MazeStage::MazeStage(const std::filesystem::path &dataDir) : TestApp(Configure(dataDir)) {
    Frames(2);
}

Ground &MazeStage::NewGround(GroundType type, int seed) {
    if (const Ground *last = Ground::Instance())
        last->GetNode().DestroyImmediate();
    GameManager::Instance()->CurrentLevel().groundType = type;
    return Template("Ground", [seed](Node &node) { node.Add<Ground>().seed = seed; })
        .Instantiate()
        .Require<Ground>();
}

bool MazeStage::Generate(Ground &ground, int rows, int cols) {
    bool done = false;
    // Added before the work starts, so that an end within GeneradeMap itself is noticed too.
    ground.OnGenerationDone.Add(this, [&done] { done = true; });
    ground.GeneradeMap(rows, cols);
    const bool ended = RunUntil([&done] { return done; });
    // Needed after a timeout as well, because the handler refers to a local of this call.
    ground.OnGenerationDone.Remove(this);
    return ended;
}

Vec2 OuterGateOf(const GroundBlock &block) {
    // Indexed by the number of the Exit, so the order must follow that enum: 2 gives {-1, 0}, a
    // point 41 units towards negative x from the block's position.
    constexpr std::array<Vec2, 4> OUTWARD{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return block.GetNode().Position() + OUTWARD.at(static_cast<std::size_t>(block.block.Exit)) * 41;
}

} // namespace lochos::test
