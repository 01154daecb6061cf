/*
 * Tests a drawn layout against the rules that let squads move through it, and throws at the first
 * breach. CheckBlockRules looks at the sides of the drawing once, then runs the other checks on
 * each way of closing its optional gates, since closing one can create a nook or cut a lane that
 * was sound while it stood open. Most checks rest on IsFree for a single cell and IsRoomy for the
 * square of nine around it.
 */
#include "content/blocks/block_rules.h"

#include "content/blocks/block_forms.h"
#include "content/blocks/cell_shapes.h"

namespace lochos {
namespace {

using Side = BlockLayout::Side;
constexpr int MIDDLE = BlockLayout::SIZE / 2;

bool IsFree(const BlockLayout &layout, Vec2i cell) { return !layout.Is(cell, Cells::BLOCKED); }

/// True where three cells by three are free, which a squad needs to pass in ranks.
bool IsRoomy(const BlockLayout &layout, Vec2i cell) {
    // Reads beyond the edge repeat the edge cells, so a cell in the middle of a gate can be roomy
    // although it lies on the block's side.
    return IsFree(layout, cell) && !layout.Touches(cell, Cells::BLOCKED);
}

void CheckSides(const BlockLayout &layout) {
    for (const Side side : BlockLayout::SIDES) {
        const bool named =
            side == layout.outerGate || std::ranges::count(layout.optionalGates, side);
        for (int along = 0; along < BlockLayout::SIZE; ++along) {
            const Vec2i cell = BlockLayout::SideCell(side, along);
            // A side named as a gate must be drawn open, even if its middle is blocked. A side
            // that isn't named but is open in the middle must still match the whole pattern, so a
            // narrower or shifted gap is caught.
            const bool gate = named || layout.HasGate(side);
            if (layout.At(cell) != (gate ? BlockLayout::GATE[along] : Cells::WALL[0]))
                throw layout.ErrorAt(cell, "a side is all '#', or if it has a gate " +
                                               std::string(BlockLayout::GATE));
        }
    }
}

void CheckCracks(const BlockLayout &layout) {
    const auto isFree = [&](Vec2i cell) { return IsFree(layout, cell); };
    const auto isOpenCorner = [&](Vec2i cell) { return CornerMask(cell, isFree) == ALL_CORNERS; };
    for (const Vec2i cell : BlockLayout::AllCells()) {
        // The four squares of two by two that contain the cell start at it or one cell to the
        // left, below, or both. If none is wholly free, the cell is too narrow: in a passage one
        // cell wide, each square takes in a wall.
        if (isFree(cell) && CornerMask(cell - Vec2i{1, 1}, isOpenCorner) == 0)
            throw layout.ErrorAt(cell, "a nook one cell wide, in which soldiers would stick");
        // These two masks have only diagonally opposite cells free, so the blocked pair meets at a
        // point.
        if (const int mask = CornerMask(cell, isFree); mask == 0b0110 || mask == 0b1001)
            throw layout.ErrorAt(cell, "two blocked cells touch only at its upper right corner");
    }
}

void CheckPockets(const BlockLayout &layout) {
    auto regions = Regions([&](Vec2i cell) { return IsFree(layout, cell); });
    // The smallest region is taken for the pocket and its first cell reported, as the largest is
    // likely the main ground.
    if (regions.size() > 1)
        throw layout.ErrorAt(std::ranges::min(regions, {}, &CellList::size).front(), "walled in");
}

void CheckLanes(const BlockLayout &layout) {
    CellList gates;
    for (const Side side : BlockLayout::SIDES)
        if (layout.HasGate(side))
            gates.push_back(BlockLayout::SideCell(side, MIDDLE));
    // Each region holds the middles of free squares of three by three, so a path within it is
    // three cells wide throughout. One region must hold all the gates; with no gates, any roomy
    // region will do.
    for (const CellList &region : Regions([&](Vec2i cell) { return IsRoomy(layout, cell); })) {
        const auto inRegion = [&](Vec2i cell) { return std::ranges::count(region, cell) > 0; };
        if (std::ranges::all_of(gates, inRegion))
            return;
    }
    throw layout.ErrorAt(layout.mapLine, "no lane three cells wide joins all the gates");
}

/// The player starts, and the exit stands, just inside the outer gate.
void CheckOuterGate(const BlockLayout &layout) {
    if (!layout.outerGate)
        return;
    // With a SIZE of 20 these are cells 8 to 11, one row in. As each must be roomy, cells 7 to 12
    // have to be free in the first three rows, which is the full width of the opening in GATE.
    for (int along = MIDDLE - 2; along <= MIDDLE + 1; ++along)
        if (const Vec2i cell = BlockLayout::SideCell(*layout.outerGate, along, 1);
            !IsRoomy(layout, cell))
            throw layout.ErrorAt(cell, "too near an obstacle: the outer gate needs room");
}

void CheckObjects(const BlockLayout &layout) {
    for (const BlockObject &object : layout.objects) {
        const Vec2i cell = BlockLayout::CellAt(object.position);
        // Trees are exempt because they are only pictures in the canopy, and may hang over a wall.
        if (object.kind != BlockObject::Kind::Tree && !IsFree(layout, cell))
            throw layout.ErrorAt(object.line, "it stands on a blocked cell");
        if (object.kind != BlockObject::Kind::Spawner)
            continue;
        // A squad forms up on both sides of its marker.
        const Vec2 flank = DirectionOf(object.heading + 90) * BlockLayout::CELL;
        for (const Vec2 end : {object.position + flank, object.position - flank})
            if (!IsFree(layout, BlockLayout::CellAt(end)))
                throw layout.ErrorAt(object.line, "the squad has no room to form up");
    }
}

} // namespace

void CheckBlockRules(const BlockLayout &drawn) {
    // A hand-built level answers for the way that its own blocks join.
    if (drawn.name.empty())
        CheckSides(drawn);
    // The sides were checked before this, on the drawing itself, because a closed optional gate
    // would no longer match the pattern that its name calls for.
    for (const BlockLayout &layout : GateChoices(drawn)) {
        CheckCracks(layout);
        CheckOuterGate(layout);
        CheckObjects(layout);
        if (drawn.name.empty()) {
            CheckPockets(layout);
            CheckLanes(layout);
        }
    }
}

} // namespace lochos
