#pragma once

#include <cstddef>

namespace Engine {

/// Memory for the small things that a floor makes by the ten thousand. Those of one size lie side by side, and what is
/// released is kept for the next floor. Main thread only.
namespace Pool {

void* Allocate(std::size_t bytes);
/// `bytes` must be what was asked for.
void Release(void* memory, std::size_t bytes) noexcept;

} // namespace Pool

/// Lets a standard container live in the pool.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    explicit PoolAllocator(const PoolAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Pool::Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { Pool::Release(memory, count * sizeof(T)); }
    bool operator==(const PoolAllocator&) const = default;
};

} // namespace Engine
