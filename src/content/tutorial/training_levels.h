#pragma once

#include "engine/scene/scene.h"

namespace lochos {

/// The camp's yard: marching, the minimap, taking up arms, the three formations, the row of what
/// bears on the squad, stakes and archers.
SceneDefinition TrainingYardScene();

/// The field: marking and beating an enemy, the squads' panels, holding a rush in a phalanx,
/// raised shields under pilums, pikes taken in the flank with pilums and a charge, and recruits.
SceneDefinition TrainingFieldScene();

/// The land: ground and road, the weight of arms, bog and forest.
SceneDefinition TrainingLandScene();

} // namespace lochos
