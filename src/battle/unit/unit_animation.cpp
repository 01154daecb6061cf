/*
 * Fetches a layer's sprites for all poses once, at construction, so that a change of pose later is
 * only an array lookup.
 */
#include "battle/unit/unit_animation.h"

#include <string>

namespace lochos {

UnitAnimation::UnitAnimation(std::string_view piece) {
    // In the order of Pose, whose values index both arrays.
    constexpr std::array<std::string_view, POSE_COUNT> POSE_NAMES{
        "rnk_idle", "rnk_run", "rnk_fight", "phx_idle", "phx_run",
        "shl_idle", "shl_run", "death_1",   "death_2",  "fallen"};
    const std::string folder = "soldier/" + std::string(piece) + "/";
    for (std::size_t i = 0; i < POSE_COUNT; ++i) {
        const std::string key = folder + std::string(POSE_NAMES[i]);
        _pictures[i] = Sprite::Find(key);
        _outlines[i] = Sprite::TryFind(key + "_outline");
    }
}

} // namespace lochos
