/*
 * Draws mazes by Eller's algorithm, which needs to remember only the current row's set numbers.
 * Each row numbers its new cells, draws the walls between them and then those to the next row,
 * while the last row opens walls until all its sets are one.
 */
#include "engine/core/random.h"
#include "level/path/labirinth.h"

#include <algorithm>
#include <stdexcept>

namespace lochos {

namespace {

/// Draws a maze row by row. Cells that carry the same set number are known to be joined.
class MazeRow {
public:
    MazeRow(std::size_t width, std::uint64_t seed) : _sets(width, NO_SET), rnd(seed) {}

    void NumberLooseCells() {
        int next = 0;
        for (int &set : _sets) {
            if (set != NO_SET)
                continue;
            // Takes the lowest unused number: a row of 0, -1, 2, -1 becomes 0, 1, 2, 3.
            while (std::ranges::find(_sets, next) != _sets.end())
                ++next;
            set = next;
        }
    }

    void DrawRightWalls(std::vector<bool> &walls, float chance, bool willHaveLoops) {
        for (std::size_t c = 0; c < walls.size(); ++c) {
            // Neighbours of one set already have a way between them, so another opening would
            // close a loop.
            walls[c] = Happens(chance) || (!willHaveLoops && _sets[c] == _sets[c + 1]);
            if (!walls[c])
                _sets[c + 1] = _sets[c];
        }
    }

    /// Every run of one set keeps an opening into the next row, which inherits the set through it.
    void DrawWallsToNextRow(std::vector<bool> &walls, float chance) {
        int length = 0;
        bool open = false;
        for (std::size_t c = 0; c < walls.size(); ++c) {
            walls[c] = Happens(chance);
            open = open || !walls[c];
            ++length;
            if (c + 1 < walls.size() && _sets[c + 1] == _sets[c])
                continue;
            // If cells 2 to 4 form a run and all are walled, c is 4 and length 3, so cell 4, 3 or
            // 2 is opened.
            if (!open)
                walls[c - static_cast<std::size_t>(rnd.Range(0, length))] = false;
            length = 0;
            open = false;
        }
        // Numbers are cleared only now, because the loop above compares them to find where a run
        // ends.
        for (std::size_t c = 0; c < walls.size(); ++c)
            if (walls[c])
                _sets[c] = NO_SET;
    }

    /// The last row joins whatever is still apart.
    void JoinAll(std::vector<bool> &walls) {
        for (std::size_t c = 0; c < walls.size(); ++c) {
            const int joined = _sets[c + 1];
            if (joined == _sets[c])
                continue;
            walls[c] = false;
            // Renumbering the run just reached avoids needless openings: 0, 1, 1, 2 opens wall 0,
            // becomes 0, 0, 0, 2, and then opens wall 2 only.
            for (std::size_t j = c + 1; j < _sets.size() && _sets[j] == joined; ++j)
                _sets[j] = _sets[c];
        }
    }

private:
    static constexpr int NO_SET = -1;

    // The second test keeps a chance of 0 from happening on a draw of 0. Drawing first uses up a
    // number either way.
    bool Happens(float chance) { return rnd.Value() <= chance && chance > 0; }

    std::vector<int> _sets;
    Random rnd;
};

} // namespace

void Labirinth::CreateLabirinth(int width, int height, Walls &rightWalls, Walls &bottomWalls,
                                std::optional<int> seed, float rightWallsChanse,
                                float bottomWallsChanse, bool willHaveLoops) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("A maze needs at least one row and one column");
    const auto cols = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    // Walls lie between cells, hence one fewer. The check above keeps these unsigned subtractions
    // from wrapping round.
    rightWalls.assign(rows, std::vector<bool>(cols - 1));
    bottomWalls.assign(rows - 1, std::vector<bool>(cols));

    MazeRow row(cols, seed ? static_cast<std::uint64_t>(*seed) : Random::Shared().Next());
    for (std::size_t r = 0; r < rows; ++r) {
        row.NumberLooseCells();
        row.DrawRightWalls(rightWalls[r], rightWallsChanse, willHaveLoops);
        if (r + 1 < rows)
            row.DrawWallsToNextRow(bottomWalls[r], bottomWallsChanse);
        else
            row.JoinAll(rightWalls[r]);
    }
}

} // namespace lochos
