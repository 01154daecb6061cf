#pragma once

#include "engine/scene/scene.h"
#include "level/ground/ground_type.h"

#include <string_view>

namespace lochos {

class CameraController;
class Ground;

/// The places in a level's scene where more can be added.
struct LevelScene {
    Node &root;
    Ground &ground;
    CameraController &camera;
    /// Fills the screen, over the play surface and under the end screens.
    Node &hud;
    /// The minimap's frame, in the upper right corner of `hud`.
    Node &minimap;
    /// Their buttons lead on in the campaign; a level outside it may give them others.
    Node &resultsScreen;
    Node &deathScreen;
};

/// What every level has: the following camera, an empty ground, the play surface, the minimap, the
/// interface, the progress overlay and the two end screens. The caller adds the player's squad.
LevelScene BuildLevelScene(Node &root);

/// Puts a map block on the ground of a level that is built by hand. `name` is that of its record
/// and template, and `cell` its column and row.
Node &PlaceBlock(const LevelScene &level, GroundType type, std::string_view name, Vec2i cell);

/// The level of the campaign, which is a new maze every time.
SceneDefinition GeneratedLevelScene();

} // namespace lochos
