#pragma once

#include "engine/core/math.h"
#include "engine/render/sorting.h"

namespace lochos {

class DrawList;

enum class MaskInteraction : std::uint8_t { None, VisibleOutsideMask };

/// The base of everything that is seen. While enabled, it is drawn by each camera whose mask has
/// its node's layer and whose view meets its bounds. Standing still and out of view, it costs next
/// to nothing. A subclass that overrides OnEnable or OnDisable calls these too.
class Drawable : public Sortable {
public:
    /// Bounds that every camera sees.
    static constexpr Rect EVERYWHERE{{-1e30F, -1e30F}, {1e30F, 1e30F}};

    /// Adds its triangles. It must not create, destroy, enable or disable anything that is drawn.
    virtual void Draw(DrawList &list) = 0;
    /// A world rectangle around all that Draw adds. It is asked again only after the node has moved
    /// or InvalidateBounds was called.
    virtual Rect WorldBounds() const { return EVERYWHERE; }

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction value) { _maskInteraction = value; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void InvalidateBounds();

private:
    friend class Renderer;

    MaskInteraction _maskInteraction = MaskInteraction::None;
    /// Its place in the renderer's table while enabled.
    int _slot = -1;
};

} // namespace lochos
