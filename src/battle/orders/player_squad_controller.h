#pragma once

#include "battle/orders/order_surface.h"
#include "engine/scene/layers.h"

#include <vector>

namespace lochos {

class Collider;
class LineRenderer;
class Unit;

/// Takes the player's orders on the battlefield, and draws them with the LineRenderer of its node.
/// A phalanx goes to the point pressed and faces along the drag. Any other formation goes to the
/// point released, and the soldiers of other sides in a circle around it become its targets.
class PlayerSquadController final : public OrderSurface {
public:
    /// A shorter drag does not turn a phalanx.
    float lookVectorDistanse = 2;
    float cicleCastRadius = 3;
    /// Each marking shrinks the circle by this share, so that quick taps pick ever fewer soldiers.
    float circleConstrincInPercent = 0.2F;
    float circleConstrincGuaranteeUnits = 0.2F;
    float circleExpandDurationInSec = 2;
    float circleExpandDeltaTime = 0.2F;
    float circleMinRadius = 0.5F;
    /// Degrees between the points of the drawn circle.
    float circlreAngle = 20;
    int maxHitsCount = 100;

    static PlayerSquadController *Instance() { return _instance; }

    /// Marks the living soldiers of other sides around the order's target, in place of the last.
    void SelectEnemyes();
    void DeselectEnemyes();
    /// Takes the anchor back to the squad's centre if the order's target lies behind it.
    void SetStartPosition();

    void OnAwake() override { _instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Vec2 ToWorld(Vec2 screenPoint) const override;
    void GiveOrder(Vec2 releasePoint) override;
    Routine CircleCastConstrict();

    static inline Ref<PlayerSquadController> _instance;

    Ref<LineRenderer> lineRenderer;
    /// A circle of radius 1.
    std::vector<Vec2> circlreSegments;
    LayerMask rHitLayer;
    std::vector<Collider *> rHits;
    std::vector<Ref<Unit>> _found;
    bool routineAlive = false;
    /// What the shrinks have taken from the radius and not yet given back.
    float owed = 0;
};

} // namespace lochos
