/*
 * Converts vectors between the engine and Box2D, and tests that neither coordinate is infinite or
 * NaN.
 */
#pragma once

#include "engine/core/math.h"

#include <box2d/b2_math.h>

namespace lochos {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }
inline bool IsFinite(Vec2 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y); }

} // namespace lochos
