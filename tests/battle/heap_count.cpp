#include "heap_count.h"

#include <cstdlib>
#include <new>

namespace {

/// The count of this thread, if any.
thread_local long *tally = nullptr;

} // namespace

// The general heap of the battle tests, which counts. A sanitizer keeps the heap to itself, and
// nothing is counted.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

void *operator new(std::size_t size) {
    if (tally)
        ++*tally;
    if (void *block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void *block) noexcept { std::free(block); }

void operator delete(void *block, std::size_t /*size*/) noexcept { ::operator delete(block); }

#endif

namespace lochos::test {

HeapCount::HeapCount() { tally = &_allocations; }

HeapCount::~HeapCount() { tally = nullptr; }

} // namespace lochos::test
