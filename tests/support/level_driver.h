#pragma once

#include "support/ui_driver.h"

namespace lochos::test {

/// The middle of the running level's exit.
Vec2 ExitPoint();

/// The screen point at which the minimap shows a point of the world.
Vec2 MinimapPointOf(Vec2 worldPoint);

/// Takes every squad but the player's off the field.
void ClearEnemies();

} // namespace lochos::test
