#pragma once

namespace lochos::test {

/// Counts what the general heap gives out to this thread while it lives; the pool's own blocks are
/// not counted. Under a sanitizer it counts nothing, and the pool takes all from the general heap.
class HeapCount {
public:
    HeapCount();
    ~HeapCount();
    HeapCount(const HeapCount &) = delete;
    HeapCount &operator=(const HeapCount &) = delete;

    long Allocations() const { return _allocations; }

private:
    long _allocations = 0;
};

} // namespace lochos::test
