#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace lochos {

/// Which cells of a level are blocked. A cell is (x = column, y = row), with row 0 at the bottom.
class WalkGrid {
public:
    WalkGrid() = default;
    /// Every cell free.
    WalkGrid(int rows, int cols)
        : _rows(rows), _cols(cols),
          _blocked(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {}

    int Rows() const { return _rows; }
    int Cols() const { return _cols; }
    std::size_t CellCount() const { return _blocked.size(); }

    bool Contains(Vec2i cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _cols && cell.y < _rows;
    }
    /// False for a cell outside the grid.
    bool IsBlocked(Vec2i cell) const { return Contains(cell) && _blocked[IndexOf(cell)] != 0; }
    /// Throws for a cell outside the grid.
    void SetBlocked(Vec2i cell, bool blocked) {
        _blocked.at(Contains(cell) ? IndexOf(cell) : CellCount()) = blocked ? 1 : 0;
    }

    /// The place of a cell of the grid in an array of CellCount entries.
    std::size_t IndexOf(Vec2i cell) const {
        return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(_cols) +
               static_cast<std::size_t>(cell.x);
    }

private:
    int _rows = 0;
    int _cols = 0;
    std::vector<std::uint8_t> _blocked;
};

} // namespace lochos
