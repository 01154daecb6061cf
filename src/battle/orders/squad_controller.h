#pragma once

#include "engine/core/object.h"
#include "engine/scene/layers.h"
#include "level/path/labirinth.h"

namespace lochos {

class Squad;

/// Turns an order to go somewhere into its squad's path: a straight one where nothing is in the
/// way, otherwise one from the grid search, which arrives a little later. The squad owns it, and
/// the player and the AI give every order through it.
class SquadController : public Object {
public:
    explicit SquadController(Squad &controlled) : squad(controlled) {}

    /// Replaces any order that still waits for its path. An order into a cell that cannot be
    /// walked is dropped, and the squad goes on as it was.
    void MoveToPoint(Vec2 worldPositionToMove, bool optimazePathByPhysicsCast = true);
    /// The heading that the squad takes at the end of its path.
    void RotateAfterMoving(float rotation);

    /// Puts the squad's slot anchor there.
    void SetStartPosition(Vec2 newPos);
    /// Where an order to `target` starts: at the slot anchor, or at the squad's centre when the
    /// target lies behind it and the centre is clear of `obstacles`. The anchor runs ahead of the
    /// soldiers, who would otherwise go on following it before they turn back.
    Vec2 GetStartPosition(Vec2 target, LayerMask obstacles) const;
    /// Leaves out the points that the squad's whole front can cut past.
    Labirinth::Path OptimazePath(const Labirinth::Path &oldPath) const;

    /// The cell of the walk grid that holds a world point.
    static Vec2i CellOf(Vec2 point);

private:
    void TakeGridPath(Labirinth::Path path, bool optimaze);
    void SetPath(Labirinth::Path path, bool optimaze);

    Squad &squad;
    Vec2 movePos;
    Labirinth labirinth;
};

} // namespace lochos
