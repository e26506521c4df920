#include "engine/base/Pool.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <new>
#include <utility>

namespace Engine::Pool {
namespace {

// The address sanitizer must see each allocation by itself.
#ifdef __SANITIZE_ADDRESS__
constexpr bool Bypassed = true;
#else
constexpr bool Bypassed = false;
#endif

constexpr std::size_t Grain = alignof(std::max_align_t);
constexpr std::size_t LargestSlot = 256;
constexpr std::size_t BlockSize = std::size_t{256} * 1024;

/// Slots of one size, behind this header. It is aligned to its size, so that a slot's address leads to it. The lowest
/// free slot is always taken first: things made in a row lie in a row, however their forerunners were released.
class alignas(Grain) Block {
public:
    static Block* New(std::size_t slotSize) {
        return new (::operator new (BlockSize, std::align_val_t{BlockSize})) Block(slotSize);
    }

    static Block& Of(void* slot) {
        return *reinterpret_cast<Block*>(static_cast<std::byte*>(slot) -
                                         reinterpret_cast<std::uintptr_t>(slot) % BlockSize);
    }

    bool IsFull() const { return mFreeCount == 0; }

    void* Take() {
        while (mTaken[mFirstOpenWord] == ~Word{0})
            ++mFirstOpenWord;
        const int bit = std::countr_one(mTaken[mFirstOpenWord]);
        mTaken[mFirstOpenWord] |= Word{1} << bit;
        --mFreeCount;
        return slots() + (mFirstOpenWord * WordBits + bit) * mSlotSize;
    }

    void Give(void* slot) {
        const std::size_t index = static_cast<std::size_t>(static_cast<std::byte*>(slot) - slots()) / mSlotSize;
        mTaken[index / WordBits] &= ~(Word{1} << index % WordBits);
        mFirstOpenWord = std::min(mFirstOpenWord, index / WordBits);
        ++mFreeCount;
    }

    Block* pNextOpen = nullptr;

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WordBits = 64;

    explicit Block(std::size_t slotSize) : mSlotSize(slotSize), mFreeCount((BlockSize - sizeof(Block)) / slotSize) {}
    std::byte* slots() { return reinterpret_cast<std::byte*>(this + 1); }

    std::size_t mSlotSize;
    std::size_t mFreeCount;
    std::size_t mFirstOpenWord = 0;
    std::array<Word, BlockSize / Grain / WordBits> mTaken{};
};

/// The chains of blocks that have room, by the slots' size in grains.
constinit std::array<Block*, LargestSlot / Grain + 1> sOpenBlocks{};

bool isPooled(std::size_t bytes) {
    return !Bypassed && bytes > 0 && bytes <= LargestSlot;
}

std::size_t grainsFor(std::size_t bytes) {
    return (bytes + Grain - 1) / Grain;
}

} // namespace

void* Allocate(std::size_t bytes) {
    if (!isPooled(bytes))
        return ::operator new(bytes);
    Block*& open = sOpenBlocks[grainsFor(bytes)];
    if (!open) [[unlikely]]
        open = Block::New(grainsFor(bytes) * Grain);
    void* slot = open->Take();
    if (open->IsFull())
        open = open->pNextOpen;
    return slot;
}

void Release(void* memory, std::size_t bytes) noexcept {
    if (!isPooled(bytes)) {
        ::operator delete(memory);
        return;
    }
    Block& block = Block::Of(memory);
    if (block.IsFull())
        block.pNextOpen = std::exchange(sOpenBlocks[grainsFor(bytes)], &block);
    block.Give(memory);
}

} // namespace Engine::Pool
