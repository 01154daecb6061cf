#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace lochos {

/// Rectangles filed in square cells of the plane, so that those near a place are found without a
/// look at every other one. Each is filed under a small number of its own, such as its index in a
/// list, and filing it again moves it. Once it has held as many as it holds, it allocates nothing.
class RectGrid {
public:
    /// Forgets every rectangle, and files the next ones in cells of that side.
    void Clear(float cellSize);
    float CellSize() const { return _cell; }
    /// Files the rectangle under `id`, in place of the one filed under it before.
    void File(std::uint32_t id, const Rect &rect);
    void Remove(std::uint32_t id);
    /// Fills `found` with the ids of the rectangles filed in the cells that `rect` meets, each once
    /// and in increasing order: all of those that meet it are among them.
    void Near(const Rect &rect, std::vector<std::uint32_t> &found) const;

private:
    struct Entry {
        std::int32_t x;
        std::int32_t y;
        std::uint32_t id;
        /// The filing it belongs to: an entry of an earlier one is left behind, and skipped.
        std::uint32_t filing;
        /// The next entry in the same bucket, or -1.
        std::int32_t next;
    };
    struct Span {
        std::int32_t minX;
        std::int32_t minY;
        std::int32_t maxX;
        std::int32_t maxY;
        bool wide;
    };

    Span CellsOf(const Rect &rect) const;
    std::size_t Bucket(std::int32_t x, std::int32_t y) const;
    bool Current(const Entry &entry) const {
        return entry.id < _filing.size() && _filing[entry.id] == entry.filing;
    }
    /// Drops the entries left behind, and spreads the others over enough buckets.
    void Rebuild();

    float _cell = 1;
    std::vector<std::int32_t> _heads = std::vector<std::int32_t>(64, -1);
    std::vector<Entry> _entries;
    /// Those too wide for cells, which every search finds.
    std::vector<Entry> _wide;
    /// By id, its filing now; 0 when it is not filed.
    std::vector<std::uint32_t> _filing;
    std::uint32_t _filings = 0;
    std::size_t _filed = 0;
};

} // namespace lochos
