#pragma once

#include "engine/scene/node.h"

namespace lochos {

/// The two screens on which a level ends. Each fills its parent, is hidden until its time, and
/// keeps its buttons in a row named "Buttons".
Node &AddResultsScreen(Node &parent);
Node &AddDeathScreen(Node &parent);

} // namespace lochos
