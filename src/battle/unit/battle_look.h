#pragma once

#include "data/settings/settings.h"

namespace lochos {

/// The player's choice of outlines and damage numbers; the defaults where there is no game manager.
const GraphixSettings &BattleLook();

} // namespace lochos
