#pragma once

#include <string_view>

namespace lochos {

class Node;

/// The markers that map blocks place are this followed by a role of tuning/enemies.json, such as
/// "Guards", or by "Recruits". The squad of a marker faces its local +y.
inline constexpr std::string_view SPAWNER_FOLDER = "Prefabs/Spawners/";

/// Registers the markers and the rewards of breakable things. The items, the skills and the
/// battle's templates must have been registered.
void RegisterEnemies();

/// Gives a node the DropOnBreakResourcesManager of a level. It must wake before the level's blocks.
void AddBreakableRewards(Node &node);

} // namespace lochos
