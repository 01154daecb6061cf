/*
 * Files rectangles by id in a hashed grid of square cells and finds the ids filed in the cells
 * that a given rectangle touches. File writes one entry per covered cell, chained by index from
 * the bucket heads; a rectangle over too many cells goes to a separate list. Remove only clears
 * the id's filing number, so its entries stay until Rebuild or Clear drops them, and Near skips
 * those that are not current. Near finds candidates by cell and does not test for exact overlap.
 */
#include "engine/core/rect_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lochos {
namespace {

/// A rectangle over more cells than this is kept apart, and found by every search.
constexpr std::int64_t MAX_CELLS = 64;
/// Cells so far out are all one: the grid is for the field, not for the far reaches of a float.
constexpr float FARTHEST_CELL = 1e9F;
constexpr std::size_t FEWEST_BUCKETS = 64;

std::int32_t CellAt(float coordinate, float cell) {
    const float index = std::floor(coordinate / cell);
    // Written as a negation so that NaN lands here too; the cast below would be undefined for it.
    if (!(index > -FARTHEST_CELL))
        return static_cast<std::int32_t>(-FARTHEST_CELL);
    return static_cast<std::int32_t>(std::min(index, FARTHEST_CELL));
}

} // namespace

void RectGrid::Clear(float cellSize) {
    _cell = cellSize > 0 ? cellSize : 1;
    _entries.clear();
    _wide.clear();
    std::ranges::fill(_heads, -1);
    std::ranges::fill(_filing, 0);
    _filed = 0;
}

RectGrid::Span RectGrid::CellsOf(const Rect &rect) const {
    Span span{CellAt(rect.min.x, _cell), CellAt(rect.min.y, _cell), CellAt(rect.max.x, _cell),
              CellAt(rect.max.y, _cell), false};
    const std::int64_t cells =
        (std::int64_t{span.maxX} - span.minX + 1) * (std::int64_t{span.maxY} - span.minY + 1);
    // The count can be zero or less when max lies before min along one axis; such a rectangle
    // counts as wide too.
    span.wide = cells > MAX_CELLS || cells <= 0;
    return span;
}

std::size_t RectGrid::Bucket(std::int32_t x, std::int32_t y) const {
    const auto hash =
        (static_cast<std::uint32_t>(x) * 73856093U) ^ (static_cast<std::uint32_t>(y) * 19349663U);
    // The mask needs a power of two, which Rebuild provides by rounding up with bit_ceil.
    return hash & (_heads.size() - 1);
}

void RectGrid::File(std::uint32_t id, const Rect &rect) {
    if (id >= _filing.size())
        _filing.resize(id + std::size_t{1}, 0);
    if (_filing[id] == 0)
        ++_filed;
    // 0 means not filed, so the counter skips it when it wraps around.
    if (++_filings == 0)
        ++_filings;
    _filing[id] = _filings;

    const Span span = CellsOf(rect);
    if (span.wide) {
        _wide.push_back({0, 0, id, _filings, -1});
        return;
    }
    for (std::int32_t y = span.minY; y <= span.maxY; ++y) {
        for (std::int32_t x = span.minX; x <= span.maxX; ++x) {
            std::int32_t &head = _heads[Bucket(x, y)];
            // The new entry goes to the front of its bucket's chain and points to the old head; -1
            // ends a chain.
            _entries.push_back({x, y, id, _filings, head});
            head = static_cast<std::int32_t>(_entries.size() - 1);
        }
    }
    if (_entries.size() > 2 * _heads.size())
        Rebuild();
}

void RectGrid::Remove(std::uint32_t id) {
    if (id < _filing.size() && _filing[id] != 0) {
        _filing[id] = 0;
        --_filed;
    }
}

void RectGrid::Rebuild() {
    std::erase_if(_entries, [this](const Entry &entry) { return !Current(entry); });
    std::erase_if(_wide, [this](const Entry &entry) { return !Current(entry); });
    // Erasing moved the entries, so the `next` indices no longer hold and the chains are built
    // anew. With 64 buckets, 129 current entries lead to 256; the table does not shrink here.
    const std::size_t buckets = std::bit_ceil(std::max(FEWEST_BUCKETS, _entries.size()));
    _heads.assign(std::max(buckets, _heads.size()), -1);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry &entry = _entries[i];
        std::int32_t &head = _heads[Bucket(entry.x, entry.y)];
        entry.next = head;
        head = static_cast<std::int32_t>(i);
    }
}

void RectGrid::Near(const Rect &rect, std::vector<std::uint32_t> &found) const {
    found.clear();
    if (_filed == 0)
        return;
    for (const Entry &entry : _wide)
        if (Current(entry))
            found.push_back(entry.id);
    const Span span = CellsOf(rect);
    const auto within = [&span](const Entry &entry) {
        return entry.x >= span.minX && entry.x <= span.maxX && entry.y >= span.minY &&
               entry.y <= span.maxY;
    };
    const std::int64_t cells =
        (std::int64_t{span.maxX} - span.minX + 1) * (std::int64_t{span.maxY} - span.minY + 1);
    if (span.wide || cells > static_cast<std::int64_t>(_entries.size())) {
        // Asked about more cells than there are entries: a look at each entry is the quicker.
        for (const Entry &entry : _entries)
            if (within(entry) && Current(entry))
                found.push_back(entry.id);
    } else {
        for (std::int32_t y = span.minY; y <= span.maxY; ++y) {
            for (std::int32_t x = span.minX; x <= span.maxX; ++x) {
                for (std::int32_t i = _heads[Bucket(x, y)]; i >= 0; i = _entries[i].next) {
                    const Entry &entry = _entries[i];
                    // Different cells can share a bucket, so the cell itself is compared.
                    if (entry.x == x && entry.y == y && Current(entry))
                        found.push_back(entry.id);
                }
            }
        }
    }
    // A rectangle over 2 by 2 cells may have been found four times. Sorting puts equal ids side by
    // side, as unique needs, and leaves the result in ascending order.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
}

} // namespace lochos
