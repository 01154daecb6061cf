/*
 * Puts a level together under one root: the shared scene parts, the maze's ground, the surface
 * that takes orders, the HUD with its minimap, the end screens and the overlay for generation.
 * BuildLevelScene hands the tuning to the helpers and gathers what they return in a LevelScene,
 * which AddHud then takes. The order of the calls is also the order of siblings: on the common
 * screen the play surface comes first, then the HUD, then the end screens.
 */
#include "content/level/level_scene.h"

#include "battle/layers.h"
#include "battle/orders/camera_controller.h"
#include "battle/orders/player_squad_controller.h"
#include "battle/orders/player_squad_path_finder_controller.h"
#include "content/battle/battle_content.h"
#include "content/enemies/enemies_content.h"
#include "content/kit/kit.h"
#include "content/level/end_screens.h"
#include "content/level/level_tuning.h"
#include "content/market/bag_panel.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "level/flow/level_generading_progress.h"
#include "level/ground/ground.h"
#include "level/ground/minimap_camera.h"
#include "ui/dialogs/progress_indicator.h"
#include "ui/hud/squad_plate_placer.h"

namespace lochos {

using namespace kit;

namespace {

Ground &AddGround(Node &root, const LevelTuning::Maze &maze) {
    auto &ground = root.AddChild("Ground").Add<Ground>();
    ground.directFindPathLayers = Layers::OBSTACLES;
    ground.createRandom = true;
    ground.rightWallsChanse = maze.rightWallsChanse;
    ground.topWallsChanse = maze.topWallsChanse;
    ground.willHaveLoops = maze.willHaveLoops;
    ground.exitOnColPercentOfMap = maze.exitOnColPercentOfMap;
    ground.exitOnRowPercentOfMap = maze.exitOnRowPercentOfMap;
    return ground;
}

CameraController &MakeFollowing(Camera &camera, const LevelTuning::View &view) {
    camera.SetOrthographicSize(view.size);
    // An orthographic camera shows things equally large at any depth, so height only moves it off
    // the plane, and size alone sets how much is seen.
    camera.GetNode().SetLocalDepth(-view.height);
    auto &controller = camera.GetNode().Add<CameraController>();
    controller.aceleration = view.aceleration;
    controller.acurasy = view.acurasy;
    controller.maxSpeed = view.maxSpeed;
    return controller;
}

void AddPlaySurface(Node &screen) {
    Node &surface = Stretch(AddBox(screen, "PlaySurface"));
    auto &line = surface.Add<LineRenderer>();
    line.SetWidth(0.2F);
    line.SetColor(GLEAM);
    auto &orders = surface.Add<PlayerSquadController>();
    orders.circlreAngle = 7.5F;
    // One press marks most of a squad: a new commander whose men stood idle under attack after
    // marking a handful lost his first fight.
    orders.cicleCastRadius = 6;
}

Node &AddMinimap(Node &root, Node &hud) {
    // Twice the pixels that the picture takes in the smallest window.
    constexpr int PIXELS = 352;
    Node &eye = root.AddChild("MinimapCamera");
    auto &camera = eye.Add<Camera>();
    // The marks are laid over the ground's picture, so their background must be clear or it would
    // cover the ground.
    camera.SetBackground(Colors::CLEAR);
    camera.SetEnabled(false);
    auto &overview = eye.Add<MinimapCamera>();
    overview.map = std::make_shared<RenderTarget>(PIXELS, PIXELS);
    overview.mapLayer = Layers::MINIMAP;
    overview.minimap = std::make_shared<RenderTarget>(PIXELS, PIXELS);
    overview.minimapLayer = Layers::MINIMAP_MARK;

    Node &frame = Place(AddBox(hud, "MinimapFrame"), Align::TopRight, {-12, -12}, {194, 194});
    frame.Add<PlatesKeepOff>();
    // Reaches 5 units further out than the picture on each side and catches the pointer, so a
    // press on that margin does not fall through to the play surface.
    Stretch(AddImage(frame, "Back", "skin/white", GLAZE), Padding::Sides(4, 4)).catchesPointer =
        true;
    // The frame's 194 less 9 on each side leaves 176, half of PIXELS; change these numbers
    // together.
    Node &picture = Stretch(AddBox(frame, "Minimap"), Padding::Sides(9, 9));
    picture.Add<Picture>().texture = overview.map;
    picture.Add<PlayerSquadPathFinderController>();
    // Fills the picture exactly, and both targets have the same size, so a mark falls on its own
    // spot of the ground.
    Stretch(AddBox(picture, "Marks")).Add<Picture>().texture = overview.minimap;
    // Comes last to lie over the picture's edges, and keeps catchesPointer off so that presses
    // still reach the picture.
    Stretch(AddImage(frame, "Rim", "skin/minimap_frame"));
    return frame;
}

void AddGenerationOverlay(Node &parent) {
    Node &overlay = Stretch(AddBox(parent, "GenerationOverlay"));
    overlay.Add<CanvasGroup>();
    overlay.Add<LevelGeneradingProgress>();
    // The backdrop catches the pointer, so presses do not reach the level while the overlay is up.
    AddBackdrop(overlay, "backdrops/loading");
    Place(AddProgressBar(overlay), Align::Bottom, {0, 28});
}

} // namespace

LevelScene BuildLevelScene(Node &root) {
    const LevelTuning tuning = LevelTuning::Load();
    const CommonScene common = AddCommonScene(root);
    AddBreakableRewards(root.AddChild("Rewards"));
    Ground &ground = AddGround(root, tuning.maze);

    AddPlaySurface(common.screen);
    Node &hud = Stretch(AddBox(common.screen, "Hud"));
    // Initialisers in braces run in the order written, so the minimap and the end screens are
    // built here from top to bottom, and moving these lines would change which sibling lies in
    // front.
    LevelScene level{.root = root,
                     .common = common,
                     .ground = ground,
                     .camera = MakeFollowing(common.camera, tuning.camera),
                     .hud = hud,
                     .minimap = AddMinimap(root, hud),
                     .resultsScreen = AddResultsScreen(common.screen),
                     .deathScreen = AddDeathScreen(common.screen)};
    // Needs the finished struct, so controls is filled in only now.
    level.controls = AddHud(level);
    AddBagPanel(level.hud);
    AddGenerationOverlay(common.overlay);
    return level;
}

SceneDefinition GeneratedLevelScene() {
    return {"Level", [](Node &root) {
                BuildLevelScene(root);
                // It stands in only when no squad comes from the market.
                PlaceSquad(BattleTemplates::PLAYER_SQUAD, &root, {});
            }};
}

} // namespace lochos
