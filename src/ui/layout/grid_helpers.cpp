/*
 * Turns sizes given as fractions, or the room left in a parent, into the pixel rules of a grid
 * layout. One component does it once at start, the other checks in every frame.
 */
#include "ui/layout/grid_helpers.h"

#include "engine/ui/canvas.h"

namespace lochos {

// The canvases are updated first so that the rectangle read in SetSize is laid out, and
// ResetValues goes before SetSize, which uses the fractions it works out.
void FlexibleGridLayout::OnStart() {
    Canvas::UpdateAll();
    GridRules &grid = GetNode().Require<GridLayout>().EditRules();
    ResetValues(grid);
    SetSize(grid);
}

void FlexibleGridLayout::ResetValues(GridRules &grid) {
    grid.constraint = GridRules::Constraint::FixedColumns;
    grid.count = std::max(colCount, 1);
    const auto columns = static_cast<float>(grid.count);
    const float rows = std::ceil(static_cast<float>(GetNode().ChildCount()) / columns);
    const float width = fCellWidth * columns + fPadding.fLeft + fPadding.fRight;
    const float height = fCellHeight * rows + fPadding.fTop + fPadding.fBottom;

    // Four columns of 0.2 with 0.05 of padding on either side take 0.9, so the three gaps share
    // 0.1. A single column or row has no gap to divide by.
    fSpaceHorisontal = columns < 2 ? 0 : std::max(1 - width, 0.0F) / (columns - 1);
    fSpaceVertical = rows < 2 ? 0 : std::max(1 - height, 0.0F) / (rows - 1);
    if (width > 1) {
        fCellWidth /= width;
        fCellHeight /= width;
    }
}

void FlexibleGridLayout::SetSize(GridRules &grid) const {
    const Vec2 size = GetRect().Size();
    grid.cellSize.x = fCellWidth * size.x;
    grid.cellSize.y = rectangle ? grid.cellSize.x : fCellHeight * size.y;
    // Padding is cut to whole pixels, while cells and gaps keep their fractions.
    grid.padding = {std::trunc(fPadding.fLeft * size.x), std::trunc(fPadding.fRight * size.x),
                    std::trunc(fPadding.fTop * size.y), std::trunc(fPadding.fBottom * size.y)};
    grid.spacing.x = fSpaceHorisontal * size.x;
    grid.spacing.y = sameSpace ? grid.spacing.x : fSpaceVertical * size.y;
}

void GridLayoutCellWidth::OnStart() {
    layout = &GetNode().Require<GridLayout>();
    parentLayout = GetNode().Parent() ? &GetNode().Parent()->Require<LayoutGroup>() : nullptr;
}

void GridLayoutCellWidth::OnFrame() {
    const GridRules &grid = layout->Rules();
    const float room = parentLayout->GetRect().Width() - parentLayout->GetPadding().Total().x -
                       grid.padding.Total().x - grid.spacing.x;
    const float cellWidth = room / static_cast<float>(std::max(grid.count, 1));
    // The rules are edited only when something differs, so a settled grid is left alone.
    if (grid.constraint != GridRules::Constraint::FixedColumns || grid.cellSize.x != cellWidth) {
        layout->EditRules().constraint = GridRules::Constraint::FixedColumns;
        layout->EditRules().cellSize.x = cellWidth;
    }
}

} // namespace lochos
