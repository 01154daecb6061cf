#pragma once

#include <cstddef>

namespace lochos {

namespace pool {

/// Memory for what every frame walks, the nodes and the components: blocks cut one after the other
/// from slabs of 2 MB that the system is asked to back with huge pages. A soldier's nodes and
/// components so lie together on one or two pages, in the order they were made, apart from the
/// strings and vectors of the general heap. A freed block waits for the next one of its size;
/// slabs are never given back. Main thread only, like Object.
///
/// Under a sanitizer every block comes from the general heap, which it watches.
void *Allocate(std::size_t size);
void Free(void *block, std::size_t size) noexcept;
/// Puts the freed blocks of every size in the order of their addresses, lowest first. Blocks come
/// back last freed first, so that what is built after a whole scene has gone would otherwise take
/// that scene's blocks in the reverse of the order in which it was torn down, spread over its
/// pages; tidied, the next scene's soldiers lie in the order they are made, as on fresh slabs.
void Tidy();

} // namespace pool

/// A base that puts the objects of a class, and of every class derived from it, in the pool. Where
/// objects are deleted through a base, its destructor must be virtual, so that the size is right.
class Pooled {
public:
    static void *operator new(std::size_t size) { return pool::Allocate(size); }
    static void operator delete(void *block, std::size_t size) noexcept { pool::Free(block, size); }
};

/// The same for what is shared, through `std::allocate_shared`.
template <typename T> struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <typename U> PoolAllocator(const PoolAllocator<U> &) noexcept {}

    T *allocate(std::size_t count) { return static_cast<T *>(pool::Allocate(count * sizeof(T))); }
    void deallocate(T *block, std::size_t count) noexcept { pool::Free(block, count * sizeof(T)); }

    template <typename U> bool operator==(const PoolAllocator<U> &) const noexcept { return true; }
};

} // namespace lochos
