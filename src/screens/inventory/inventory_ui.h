#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

#include <memory>

namespace lochos {

class AStack;
class ConsumableStack;
class Drag;

/// Draws the stacks of one inventory into cells, one piece to a cell. It draws at its first frame,
/// whenever it is shown again, and after every drop in the scene.
class AInventoryUI : public Component {
public:
    /// Whether its pieces may be dragged.
    bool canDrag = true;
    /// Game seconds from a death to the redraw, for the views that follow deaths.
    float timeToRefresh = 0.2F;

    /// Redraws every cell from the model, unless the view is hidden.
    void RefreshUI();

    void OnStart() override;
    void OnEnable() override;

protected:
    virtual void DrawCells() = 0;

    /// Replaces the cell's piece. Returns the new one, or null for a stack that holds nothing.
    static Drag *SetImage(const Template &original, Node &cell, std::shared_ptr<AStack> stack,
                          bool draggable);
    static void ClearCell(Node &cell) { SetImage({}, cell, nullptr, false); }
    /// Draws a copy of the stack with its count, tinted when it is worth nothing any more.
    static void SetConsumable(const Template &original, Node &cell, const ConsumableStack &stack,
                              bool draggable);
    /// One redraw for a whole burst of calls.
    void RefreshSoon();

private:
    Routine WaitForRefresh();

    RoutineHandle _pendingRefresh;
    bool _started = false;
};

/// Gives the cell on its node the look of the wear of the piece in it.
class InventoryCellUI final : public Component {
public:
    Sprite newCellSprite;
    Color newCellColor;
    Sprite wornCellSprite;
    Color wornCellColor;
    Sprite damagedCellSprite;
    Color damagedCellColor;

    void Present() const;
};

} // namespace lochos
