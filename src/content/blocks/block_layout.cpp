/*
 * Converts between cells, distances along a side and world positions from the block's centre, and
 * answers questions about the character in a cell. Is, Touches and HasGate read through At, which
 * clamps to the edge, so they accept cells outside the map, while Set throws for them. Rows are
 * stored from the bottom up, against the order of the file.
 */
#include "content/blocks/block_layout.h"

#include <fmt/core.h>

namespace lochos {

bool BlockLayout::Holds(Vec2i cell) {
    return cell.x >= 0 && cell.x < SIZE && cell.y >= 0 && cell.y < SIZE;
}

Vec2i BlockLayout::SideCell(Side side, int along, int depth) {
    const int across = side == Side::BOTTOM || side == Side::LEFT ? depth : SIZE - 1 - depth;
    return side == Side::BOTTOM || side == Side::TOP ? Vec2i{along, across} : Vec2i{across, along};
}

Vec2 BlockLayout::CenterOf(Vec2i cell) {
    constexpr float MIDDLE = (SIZE - 1) / 2.0F;
    return Vec2{static_cast<float>(cell.x) - MIDDLE, static_cast<float>(cell.y) - MIDDLE} * CELL;
}

// Undoes CenterOf for an even SIZE. With 20, cell 9 has its centre at -0.5 CELL; the floor is -1,
// and -1 + 10 gives 9 again. A plain cast would round towards zero and give 10.
Vec2i BlockLayout::CellAt(Vec2 position) {
    return {static_cast<int>(std::floor(position.x / CELL)) + SIZE / 2,
            static_cast<int>(std::floor(position.y / CELL)) + SIZE / 2};
}

const std::vector<Vec2i> &BlockLayout::AllCells() {
    static const std::vector<Vec2i> cells = [] {
        std::vector<Vec2i> all;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                all.push_back({x, y});
        return all;
    }();
    return cells;
}

char BlockLayout::At(Vec2i cell) const {
    return rows[std::clamp(cell.y, 0, SIZE - 1)][std::clamp(cell.x, 0, SIZE - 1)];
}

void BlockLayout::Set(Vec2i cell, char value) { rows.at(cell.y).at(cell.x) = value; }

bool BlockLayout::Is(Vec2i cell, std::string_view kinds) const {
    return kinds.find(At(cell)) != std::string_view::npos;
}

// At the map's edge a neighbour outside clamps back to an edge cell, perhaps to this very one,
// which then counts as its own neighbour.
bool BlockLayout::Touches(Vec2i cell, std::string_view kinds) const {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && Is(cell + Vec2i{dx, dy}, kinds))
                return true;
    return false;
}

bool BlockLayout::HasGate(Side side) const { return !Is(SideCell(side, SIZE / 2), Cells::BLOCKED); }

MapBlock BlockLayout::Record() const {
    MapBlock record;
    for (const Side side : SIDES)
        if (HasGate(side) && side != outerGate)
            record.Entrance.push_back(side);
    record.HasExit = outerGate.has_value();
    record.Exit = outerGate.value_or(Side::BOTTOM);
    record.type = ground;
    return record;
}

std::runtime_error BlockLayout::ErrorAt(int line, std::string_view message) const {
    return std::runtime_error(fmt::format("{}:{}: {}", file, line, message));
}

std::runtime_error BlockLayout::ErrorAt(Vec2i cell, std::string_view message) const {
    // The top row, y = SIZE - 1, is on mapLine itself, and each row below it is one line further
    // down.
    return ErrorAt(mapLine + SIZE - 1 - cell.y,
                   fmt::format("cell {} {}: {}", cell.x, SIZE - 1 - cell.y, message));
}

Vec2 Outward(MapBlock::Direction side) {
    // The enumerator's number is the index, so this order (down, up, left, right) has to match
    // that of Direction.
    constexpr std::array<Vec2, 4> DIRECTIONS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return DIRECTIONS.at(static_cast<std::size_t>(side));
}

} // namespace lochos
