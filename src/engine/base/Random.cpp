/*
 * Draws numbers from a 64-bit state that moves on by a fixed step and is then mixed. Scripted
 * values are answered first and leave that state untouched. The two shared streams have separate
 * states and scripts, so drawing from one never shifts the other.
 */
#include "engine/base/Random.hpp"

namespace Engine {

// SplitMix64.
std::uint64_t RandomSource::next() {
    std::uint64_t z = mState += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

double RandomSource::takeScripted() {
    const double value = mScript.front();
    mScript.pop_front();
    return value;
}

int RandomSource::Range(int least, int bound) {
    return static_cast<int>(Range(std::int64_t{least}, std::int64_t{bound}));
}

std::int64_t RandomSource::Range(std::int64_t least, std::int64_t bound) {
    // A scripted value is not fitted to the range; its fraction is dropped.
    if (!mScript.empty())
        return static_cast<std::int64_t>(takeScripted());
    if (bound <= least)
        return least;
    // Unsigned arithmetic keeps a very wide span from overflowing: -3 to 4 gives a span of 7 and
    // results from -3 to 3.
    const auto start = static_cast<std::uint64_t>(least);
    return static_cast<std::int64_t>(start + next() % (static_cast<std::uint64_t>(bound) - start));
}

float RandomSource::Range(float least, float most) {
    if (!mScript.empty())
        return static_cast<float>(takeScripted());
    // 24 bits fit a float exactly, so both 0 and 1 can come out of the division.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return least + (most - least) * (static_cast<float>(next() & Steps) / static_cast<float>(Steps));
}

namespace Random {

RandomSource& Rules() {
    static RandomSource source;
    return source;
}

RandomSource& Cosmetic() {
    static RandomSource source;
    return source;
}

void Seed(std::uint64_t seed) {
    Rules() = RandomSource(seed);
    Cosmetic() = RandomSource(~seed);
}

} // namespace Random
} // namespace Engine
