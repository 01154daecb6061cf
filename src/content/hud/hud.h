#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <array>

namespace lochos {

struct LevelScene;
class Node;

/// The controls of a level, for a training level to hide, reveal and point at. Each may be switched
/// off while the scene is built and on again later; it binds to the squad when it first appears.
struct Hud {
    Ref<Node> pause;
    /// The window of the pause menu, on the layer that darkens the level.
    Ref<Node> pauseMenu;
    Ref<Node> health;
    Ref<Node> panels;
    Ref<Node> properties;
    Ref<Node> zoom;
    Ref<Node> formation;
    /// The cells of two skills and two consumables. One whose slot is empty when it first appears,
    /// or is used up, is destroyed.
    std::array<Ref<Node>, 4> actions;
};

/// The size of the round buttons in the upper left corner.
inline constexpr float CORNER_BUTTON_SIZE = 50;
/// The offset from that corner of the pause (0), bag (1), health (2) or panels (3) button.
constexpr Vec2 CornerButtonPlace(int index) {
    return {12 + static_cast<float>(index) * (CORNER_BUTTON_SIZE + 4), -12};
}

/// Adds all of them to `level.hud`, and the pause layer just over it.
Hud AddHud(const LevelScene &level);

} // namespace lochos
