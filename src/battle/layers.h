#pragma once

#include "engine/scene/layers.h"

/// The game's layers.
namespace lochos::Layers {

inline constexpr Layer DEFAULT = Layer::DEFAULT;
/// Soldiers on their feet, by side.
inline constexpr Layer ALLY{1};
inline constexpr Layer ENEMY{2};
inline constexpr Layer NEUTRAL{3};
/// Soldiers who have been knocked down.
inline constexpr Layer FALLEN_ALLY{4};
inline constexpr Layer FALLEN_ENEMY{5};
inline constexpr Layer FALLEN_NEUTRAL{6};
/// Ground that cannot be crossed, and what has been built across the way.
inline constexpr Layer MAP{7};
inline constexpr Layer WALL{8};
/// What lies on the ground to be picked up.
inline constexpr Layer ITEM{9};
/// The contours of hills, which only casts meet.
inline constexpr Layer TERRAIN_HEIGHT{10};
inline constexpr Layer UI{11};
/// What only the minimap's camera sees: the land, which it draws once, and the marks over it.
inline constexpr Layer MINIMAP{12};
inline constexpr Layer MINIMAP_MARK{20};

inline constexpr LayerMask STANDING_UNITS{ALLY, ENEMY, NEUTRAL};
inline constexpr LayerMask FALLEN_UNITS{FALLEN_ALLY, FALLEN_ENEMY, FALLEN_NEUTRAL};
inline constexpr LayerMask UNITS = STANDING_UNITS.With(FALLEN_UNITS);
inline constexpr LayerMask OBSTACLES{MAP, WALL};

} // namespace lochos::Layers
