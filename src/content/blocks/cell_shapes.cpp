/*
 * Groups a block's cells into joined regions by flood fill, and packs the test results around a
 * corner into a bit mask.
 */
#include "content/blocks/cell_shapes.h"

#include "content/blocks/block_layout.h"

#include <utility>

namespace lochos {

std::vector<CellList> Regions(const CellTest &test) {
    std::array<std::array<bool, BlockLayout::SIZE>, BlockLayout::SIZE> seen{};
    // Holds comes first to guard the index. A cell is marked even when it fails, so each is tested
    // at most once.
    const auto claim = [&](Vec2i cell) {
        return BlockLayout::Holds(cell) && !std::exchange(seen[cell.y][cell.x], true) && test(cell);
    };
    std::vector<CellList> regions;
    for (const Vec2i first : BlockLayout::AllCells()) {
        if (!claim(first))
            continue;
        CellList &region = regions.emplace_back(1, first);
        // By index, as push_back may move the list's storage while it grows.
        for (std::size_t i = 0; i < region.size(); ++i)
            for (const Vec2i step : STEPS)
                if (const Vec2i next = region[i] + step; claim(next))
                    region.push_back(next);
    }
    return regions;
}

int CornerMask(Vec2i cell, const CellTest &test) {
    int mask = 0;
    for (int corner = 0; corner < 4; ++corner)
        if (test(cell + Vec2i{corner % 2, corner / 2}))
            mask |= 1 << corner;
    return mask;
}

} // namespace lochos
