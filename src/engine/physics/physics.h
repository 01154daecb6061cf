#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <optional>
#include <vector>

namespace lochos {

/// Which colliders a query looks for.
struct QueryFilter {
    enum class Triggers { Include, Ignore };

    QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include)
        : layers(layers), triggers(triggers) {}
    QueryFilter(Layer layer) : QueryFilter(LayerMask(layer)) {}

    LayerMask layers;
    Triggers triggers;
};

/// Where a cast first met something.
struct CastHit {
    Collider *collider;
    Vec2 point;
    /// Points out of the collider.
    Vec2 normal;
    /// How much of the way had been covered, from 0 to 1.
    float fraction;
};

/// Questions to the physics world, and its rules. Queries see nodes where they are now, and the
/// pointers that they give last to the end of the frame.
namespace Physics {

/// Whether colliders on the two layers meet, as solids or as triggers. At first all do.
void SetLayersCollide(Layer a, Layer b, bool collide);
/// Makes `layer` meet exactly `others`.
void SetCollisionMask(Layer layer, LayerMask others);
bool LayersCollide(Layer a, Layer b);

/// A line does not meet a filled shape that it starts in.
std::optional<CastHit> Linecast(Vec2 from, Vec2 to, QueryFilter filter);
/// A shape that overlaps something where it starts meets it at fraction 0.
std::optional<CastHit> CircleCast(Vec2 from, Vec2 to, float radius, QueryFilter filter);
std::optional<CastHit> BoxCast(Vec2 from, Vec2 to, Vec2 size, float degrees, QueryFilter filter);

/// One collider that overlaps the shape, or null.
Collider *OverlapCircle(Vec2 center, float radius, QueryFilter filter);
Collider *OverlapBox(Vec2 center, Vec2 size, float degrees, QueryFilter filter);
/// Replaces the contents of `found` with all of them, each once.
void OverlapCircleAll(Vec2 center, float radius, QueryFilter filter,
                      std::vector<Collider *> &found);
void OverlapBoxAll(Vec2 center, Vec2 size, float degrees, QueryFilter filter,
                   std::vector<Collider *> &found);

} // namespace Physics

} // namespace lochos
