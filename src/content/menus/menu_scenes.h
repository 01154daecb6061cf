#pragma once

#include "engine/scene/scene.h"

namespace lochos {

/// The logo, and behind it the choice of language for the first start.
SceneDefinition StartScene();
/// The camp at night, with the ways into the game and the squad that a new game starts with.
SceneDefinition MainMenuScene();
/// A frieze, a tip and the progress bar.
SceneDefinition LoadingScene();

} // namespace lochos
