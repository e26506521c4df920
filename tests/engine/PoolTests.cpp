/*
 * Fills, renews and empties 20000 slots of pool memory in mixed sizes, each filled with its slot's
 * mark, which must still be whole when the slot's turn comes again.
 */
#include "engine/base/Pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {
namespace {

TEST(Pool, NoTwoLiveAllocationsOverlapWhileBlocksFillAndEmpty) {
    constexpr std::size_t Sizes[]{1, 24, 250, 256, 257};
    std::vector<std::span<unsigned char>> live(20000);
    const auto renew = [&](std::size_t index, std::size_t bytes) {
        std::span<unsigned char>& memory = live[index];
        const auto mark = static_cast<unsigned char>(index);
        ASSERT_EQ(std::ranges::count(memory, mark), std::ssize(memory));
        if (!memory.empty())
            Pool::Release(memory.data(), memory.size());
        // Zero bytes leave the slot empty, which is how the last loop gives everything back.
        memory = {bytes > 0 ? static_cast<unsigned char*>(Pool::Allocate(bytes)) : nullptr, bytes};
        std::ranges::fill(memory, mark);
    };
    for (const std::size_t stride : {1, 7, 3, 1}) {
        // Adding the stride changes the sizes from pass to pass: slot 0 gets 24 bytes, then 250.
        for (std::size_t index = 0; index < live.size(); index += stride)
            renew(index, Sizes[(index + stride) % std::size(Sizes)]);
    }
    for (std::size_t index = 0; index < live.size(); ++index)
        renew(index, 0);
}

} // namespace
} // namespace Engine
