#pragma once

#include "engine/scene/node.h"

#include <array>

// The pieces from which AddHud builds. Each places itself on its parent, which fills the screen.

namespace lochos {

/// The tray in the lower left corner. Returns its cells. The pictures of the aim go under `world`.
std::array<Ref<Node>, 4> AddActionButtons(Node &parent, Node &world);
Node &AddFormationButton(Node &parent);
Node &AddPropertyRow(Node &parent);

struct PauseControls {
    Node &toggle;
    Node &menu;
};
PauseControls AddPauseControls(Node &parent);

} // namespace lochos
