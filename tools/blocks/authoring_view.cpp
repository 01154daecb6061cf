/*
 * Renders one block or a whole level to an image file. Both entry points first bring the scene
 * into being, one by building the block from its layout, the other by stepping the running game
 * until the level stands. They then pass the area to be seen to Save, which sets up its own
 * camera, adds the markers unless they are left out, and writes the picture. The App must have
 * been created beforehand.
 */
#include "authoring_view.h"

#include "battle/layers.h"
#include "content/blocks/block_builder.h"
#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "level/flow/game_manager.h"
#include "level/ground/ground.h"
#include "level/ground/ground_block.h"
#include "markers.h"

namespace lochos {
namespace {

constexpr float FRAME = 0.02F;

void Save(const Rect &area, const ViewOptions &options) {
    // This has to come before the new camera is added, or that one would be switched off as well.
    for (Camera *other : Scene::Get().FindComponents<Camera>())
        other->SetEnabled(false);
    Node &eye = Node::Create("Authoring camera");
    eye.SetPosition(area.Center());
    auto &camera = eye.Add<Camera>();
    // The orthographic size is half the height of the view. In a square picture an area of 60 by
    // 40 gives 30, which fits the longer side and leaves a margin along the shorter.
    camera.SetOrthographicSize(std::max(area.Size().x, area.Size().y) / 2);
    camera.SetCullingMask(
        LayerMask::All().Without({Layers::UI, Layers::MINIMAP, Layers::MINIMAP_MARK}));
    // Lines come out 1.5 pixels wide at any zoom: at 20 pixels per unit that is 0.075 units. The
    // camera's size must be set first, as the scale depends on it.
    if (!options.plain)
        AddMarkers(1.5F / camera.PixelsPerUnit());
    Renderer::Get().SaveScreenshot(options.file);
}

void RunUntil(const std::function<bool()> &done, std::string_view failure) {
    constexpr int PATIENCE = 5000;
    // The condition is tested before each step, so nothing is stepped if it already holds.
    for (int frame = 0; !done(); ++frame) {
        if (frame == PATIENCE)
            throw std::runtime_error(std::string(failure));
        App::Get().Step(FRAME);
    }
}

} // namespace

void DrawBlockView(const BlockLayout &layout, const ViewOptions &options) {
    const auto build = [&](Node &root) { BuildBlock(root, layout, BlockContents::Everything); };
    Node &root = Template(layout.file, build).Instantiate();
    root.Require<GroundBlock>().CalcMatrixFromTiles();
    Save(Rect::Around({}, Vec2{1, 1} * MapBlock::WORLD_BLOCK_SIZE), options);
}

void DrawSceneView(int sceneIndex, const ViewOptions &options) {
    const auto scene = static_cast<SceneIndex>(sceneIndex);
    if (scene != SceneIndex::LEVEL &&
        (scene < SceneIndex::LEVEL_TUTORIAL_1 || scene > SceneIndex::TESTING_LEVEL))
        throw std::runtime_error("That scene is not a level");

    RunUntil([] { return GameManager::Instance() && GameManager::Instance()->SavesLoaded(); },
             "The game did not start");
    if (scene == SceneIndex::LEVEL)
        GameManager::Instance()->LoadNextLevel();
    else
        GameManager::Instance()->LoadTestingLevel(scene);
    RunUntil(
        [&] {
            // The scene is compared first, so that the ground is not asked for until the level's
            // own scene is active.
            return GameManager::ActiveScene() == scene && !Ground::Instance()->MiniGrid().empty() &&
                   Ground::Instance()->WorkIsDone();
        },
        "The level did not load");
    // The squad is put at the entrance a frame after the last block.
    App::Get().Step(FRAME);
    Save({{}, Ground::Instance()->WorldSize()}, options);
}

} // namespace lochos
