#pragma once

#include "content/common/common_scene.h"
#include "content/hud/hud.h"
#include "engine/scene/scene.h"

namespace lochos {

class CameraController;
class Ground;

/// The places in a level's scene where more can be added.
struct LevelScene {
    Node &root;
    CommonScene common;
    Ground &ground;
    CameraController &camera;
    /// Fills the screen, over the play surface and under the end screens.
    Node &hud;
    /// The minimap's frame, in the upper right corner of `hud`.
    Node &minimap;
    /// Their buttons lead on in the campaign; a level outside it may give them others.
    Node &resultsScreen;
    Node &deathScreen;
    Hud controls = {};
};

/// What every level has: the following camera, an empty ground, the play surface, the minimap, the
/// interface, the progress overlay and the two end screens. The caller adds the player's squad
/// and, for a level built by hand, the blocks (see PlaceBlock).
LevelScene BuildLevelScene(Node &root);

/// The level of the campaign, which is a new maze every time.
SceneDefinition GeneratedLevelScene();

} // namespace lochos
