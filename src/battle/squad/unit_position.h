#pragma once

#include "engine/scene/node.h"

namespace lochos {

class Squad;
class Unit;
class UnitAnimationController;

/// One soldier's slot in the formation: a node under the squad's anchor, to which he walks.
class UnitPosition final : public Component {
public:
    /// Column and row; row 0 is the front.
    Vec2i PositionInArray;
    /// How large the soldier is drawn, which hills change.
    float Scale = 1;

    Unit *GetUnit() const { return unit; }
    void SetUnit(Unit &value);
    Squad *GetSquad() const { return _squad; }
    void SetSquad(Squad &value);

    /// The row counted from 1. Front rows are drawn over those behind.
    int RowInPhalanx() const { return rowInPhalanx; }
    void SetRowInPhalanx(int row);

private:
    Ref<Unit> unit;
    Ref<Squad> _squad;
    Ref<UnitAnimationController> animController;
    int rowInPhalanx = 0;
};

} // namespace lochos
