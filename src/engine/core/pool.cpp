#include "engine/core/pool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include <sys/mman.h>

namespace lochos::pool {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool PLAIN_HEAP = true;
#else
constexpr bool PLAIN_HEAP = false;
#endif

constexpr std::size_t SLAB = std::size_t{2} << 20U;
/// Sizes go by this step, as in the general heap, and new blocks of every size are cut one after
/// the other, so that a soldier's nodes and components lie together in the order they were made.
constexpr std::size_t STEP = 16;
/// Larger blocks come from the general heap.
constexpr std::size_t LARGEST = 2048;
constexpr std::size_t SIZE_COUNT = LARGEST / STEP;

std::size_t SizeIndex(std::size_t size) { return (size - 1) / STEP; }

struct FreeBlock {
    FreeBlock *next;
};

/// Plain data, so that it is there before the first static object and after the last.
struct State {
    std::array<FreeBlock *, SIZE_COUNT> free{};
    /// The untouched rest of the current slab.
    char *next = nullptr;
    char *end = nullptr;
};

constinit State state;

char *Cut(std::size_t size) {
    if (static_cast<std::size_t>(state.end - state.next) < size) {
        void *slab = std::aligned_alloc(SLAB, SLAB);
        if (!slab)
            throw std::bad_alloc();
        // Many soldiers' nodes on one page spare the processor most of its address translations.
        madvise(slab, SLAB, MADV_HUGEPAGE);
        state.next = static_cast<char *>(slab);
        state.end = state.next + SLAB;
    }
    return std::exchange(state.next, state.next + size);
}

} // namespace

void *Allocate(std::size_t size) {
    if (PLAIN_HEAP || size > LARGEST)
        return ::operator new(size);
    const std::size_t index = SizeIndex(size);
    if (FreeBlock *block = state.free[index]) {
        state.free[index] = block->next;
        return block;
    }
    return Cut((index + 1) * STEP);
}

void Free(void *block, std::size_t size) noexcept {
    if (PLAIN_HEAP || size > LARGEST)
        return ::operator delete(block, size);
    FreeBlock *&free = state.free[SizeIndex(size)];
    free = new (block) FreeBlock{free};
}

void Tidy() {
    if (PLAIN_HEAP)
        return;
    std::vector<FreeBlock *> blocks;
    for (FreeBlock *&head : state.free) {
        blocks.clear();
        for (FreeBlock *block = head; block; block = block->next)
            blocks.push_back(block);
        std::ranges::sort(blocks, std::greater{});
        head = nullptr;
        for (FreeBlock *block : blocks)
            head = new (block) FreeBlock{head};
    }
}

} // namespace lochos::pool
