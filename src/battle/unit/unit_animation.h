#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace lochos {

/// The pictures of one layer of a soldier (a piece of equipment, his arms or his legs) in every
/// pose. It sits beside the layer's sprite renderer.
class UnitAnimation final : public Component {
public:
    enum class Pose {
        rnk_idle,
        rnk_run,
        rnk_fight,
        phx_idle,
        phx_run,
        shl_idle,
        shl_run,
        death_1,
        death_2,
        fallen,
    };
    static constexpr std::size_t POSE_COUNT = 10;

    /// Takes the sprites "soldier/PIECE/POSE", and "soldier/PIECE/POSE_outline" where there is one.
    explicit UnitAnimation(std::string_view piece);

    Sprite Picture(Pose pose) const { return _pictures[static_cast<std::size_t>(pose)]; }
    /// The layer's share of the side's outline in that pose: empty for a man on the ground, and
    /// for a layer that reaches out of his figure.
    Sprite Outline(Pose pose) const { return _outlines[static_cast<std::size_t>(pose)]; }

private:
    std::array<Sprite, POSE_COUNT> _pictures;
    std::array<Sprite, POSE_COUNT> _outlines;
};

} // namespace lochos
