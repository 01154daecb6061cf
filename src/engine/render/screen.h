#pragma once

#include "engine/core/math.h"

namespace lochos {

/// The surface that the player sees. Screen points are pixels from the lower left, y up.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Pixels in an inch; 96 when the display does not say.
    static float Dpi();
};

} // namespace lochos
