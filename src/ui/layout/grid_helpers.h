#pragma once

#include "engine/ui/layout.h"

namespace lochos {

/// Sizes the cells, gaps and padding of the grid on its node as fractions of the node's rectangle,
/// once, at its first frame.
class FlexibleGridLayout final : public UiComponent {
public:
    struct FPadding {
        float fLeft = 1;
        float fRight = 1;
        float fTop = 1;
        float fBottom = 1;
    };

    /// Cells are square.
    bool rectangle = true;
    /// The vertical gap is the horizontal one.
    bool sameSpace = true;
    int colCount = 7;
    float fCellWidth = 1;
    float fCellHeight = 1;
    FPadding fPadding;

    float FSpaceHorisontal() const { return fSpaceHorisontal; }
    float FSpaceVertical() const { return fSpaceVertical; }

    void OnStart() override;

private:
    /// Shrinks cells that do not fit the width, and shares what is left among the gaps.
    void ResetValues(GridRules &grid);
    void SetSize(GridRules &grid) const;

    float fSpaceHorisontal = 0;
    float fSpaceVertical = 0;
};

/// Keeps the cells of the grid on its node as wide as the parent's layout allows.
class GridLayoutCellWidth final : public UiComponent {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<GridLayout> layout;
    Ref<LayoutGroup> parentLayout;
};

} // namespace lochos
