/*
 * Derives from one drawn block the variants that a maze can use. GateChoices first closes the
 * optional gates in their possible combinations; DeriveForms then turns and mirrors each choice,
 * drops those that MazeCanUse refuses, and keeps one form for each distinct record.
 */
#include "content/blocks/block_forms.h"

#include <set>

namespace lochos {
namespace {

using Side = BlockLayout::Side;

/// The eight ways to lay a square on itself. Plain and mirrored ones are mixed, so that the forms
/// that come first are not all alike.
constexpr std::array<Affine, 8> SYMMETRIES{{
    {{1, 0}, {0, 1}},
    {{0, 1}, {1, 0}},
    {{-1, 0}, {0, -1}},
    {{0, -1}, {-1, 0}},
    {{0, 1}, {-1, 0}},
    {{-1, 0}, {0, 1}},
    {{0, -1}, {1, 0}},
    {{1, 0}, {0, -1}},
}};

/// Walls the gate up deeply enough to bury the stub of road inside it.
void CloseGate(BlockLayout &layout, Side side) {
    // Half the width of the wall at each depth from the edge. Around the middle, 10, this covers
    // cells 6 to 13 in the outer two rows and 8 to 11 in the third.
    constexpr std::array<int, 3> HALF_WIDTHS{4, 4, 2};
    constexpr int MIDDLE = BlockLayout::SIZE / 2;
    for (int depth = 0; depth < std::ssize(HALF_WIDTHS); ++depth)
        for (int along = -HALF_WIDTHS.at(depth); along < HALF_WIDTHS.at(depth); ++along)
            layout.Set(BlockLayout::SideCell(side, MIDDLE + along, depth), Cells::WALL[0]);
}

BlockLayout Transformed(const BlockLayout &layout, const Affine &symmetry) {
    BlockLayout form = layout;
    // Cells are read from `layout` and written to `form`, as working in place would overwrite
    // cells not yet read. They pass through their centres because the symmetries act on positions,
    // not on cell indices.
    for (const Vec2i cell : BlockLayout::AllCells())
        form.Set(BlockLayout::CellAt(symmetry.Point(BlockLayout::CenterOf(cell))), layout.At(cell));
    for (BlockObject &object : form.objects) {
        object.position = symmetry.Point(object.position);
        // The heading goes through a direction vector because a mirror reverses the sense of
        // turning, which adding an angle could not do.
        object.heading = HeadingOf(symmetry.Vector(DirectionOf(object.heading)));
    }
    for (const Side side : BlockLayout::SIDES)
        if (layout.outerGate && Outward(side) == symmetry.Vector(Outward(*layout.outerGate)))
            form.outerGate = side;
    return form;
}

// A block without an outer gate fits anywhere. An exit must be at the top or right; an entrance
// must be at the bottom or left, with no gate on the other of those two sides.
bool MazeCanUse(const BlockLayout &form) {
    if (!form.outerGate)
        return true;
    if (!form.isEntrance)
        return form.outerGate == Side::TOP || form.outerGate == Side::RIGHT;
    return (form.outerGate == Side::BOTTOM && !form.HasGate(Side::LEFT)) ||
           (form.outerGate == Side::LEFT && !form.HasGate(Side::BOTTOM));
}

} // namespace

std::vector<BlockLayout> GateChoices(const BlockLayout &drawn) {
    std::vector<BlockLayout> choices{drawn};
    // Cleared before any copy is made, so no choice carries optional gates on; Transformed would
    // not turn them.
    choices[0].optionalGates.clear();
    for (const Side side : drawn.optionalGates) {
        // Walks a copy, since the loop appends to `choices`. Each side can double the list: two
        // optional gates give up to four choices, from both open to both closed.
        for (BlockLayout choice : std::vector(choices)) {
            CloseGate(choice, side);
            if (!choice.Record().Entrance.empty())
                choices.push_back(std::move(choice));
        }
    }
    return choices;
}

std::vector<BlockLayout> DeriveForms(const BlockLayout &drawn) {
    const std::vector<BlockLayout> choices = GateChoices(drawn);
    std::vector<BlockLayout> forms;
    std::set<std::string> kinds;
    for (const Affine &symmetry : SYMMETRIES) {
        for (const BlockLayout &choice : choices) {
            BlockLayout form = Transformed(choice, symmetry);
            // insert reports false for a record already seen, so the first form of its kind stays.
            // A block that looks the same when turned therefore yields fewer than eight forms per
            // choice.
            if (MazeCanUse(form) && kinds.insert(form.Record().ToString()).second)
                forms.push_back(std::move(form));
        }
    }
    return forms;
}

} // namespace lochos
