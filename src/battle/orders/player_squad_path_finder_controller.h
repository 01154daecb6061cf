#pragma once

#include "battle/orders/order_surface.h"

namespace lochos {

/// Takes the player's orders on the minimap, whose picture is its node's rectangle. It marks no
/// targets, and the squad ends up facing the way it went.
class PlayerSquadPathFinderController final : public OrderSurface {
public:
    /// The world point that the minimap shows at a screen point. The maze is fitted into the
    /// picture along its longer side, and centred along the other.
    Vec2 TextureToWorldPosition(Vec2 screenPoint) const;

private:
    Vec2 ToWorld(Vec2 screenPoint) const override { return TextureToWorldPosition(screenPoint); }
    void GiveOrder(Vec2 releasePoint) override;
};

} // namespace lochos
