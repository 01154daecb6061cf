#pragma once

#include "engine/scene/scene.h"

namespace lochos {

/// A hand-built field with one of everything, which testers reach from the main menu.
SceneDefinition TestingLevelScene();

} // namespace lochos
