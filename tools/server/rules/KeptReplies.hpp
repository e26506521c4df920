#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Market {

/// Whole replies kept under a number, so that one asked for again is sent as it is, without being made again and
/// without a copy. Keeps only large ones, no more than `MaxBytes` of them, and lets the one asked for longest ago
/// go first.
class KeptReplies {
public:
    using Body = std::shared_ptr<const std::string>;

    /// Smaller ones cost little to make again.
    static constexpr std::size_t SmallestBytes = 64 << 10;
    static constexpr std::size_t MaxBytes = 8 << 20;

    /// None when nothing is kept under `key`.
    Body Find(std::int64_t key);
    /// In place of what was kept under `key`.
    void Keep(std::int64_t key, Body body);
    void Forget(std::int64_t key);

private:
    struct Kept {
        std::int64_t key;
        Body body;
        std::uint64_t lastAsked;
    };

    std::vector<Kept> mKept;
    std::size_t mBytes = 0;
    std::uint64_t mAsked = 0;
};

} // namespace Market
