#pragma once

#include "engine/scene/scene.h"

namespace lochos {

/// Where the squad rests between levels: five pages under a row of tabs, and the way to battle.
SceneDefinition MarketScene();

} // namespace lochos
