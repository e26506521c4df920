#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace Engine {

/// A seeded stream of uniform numbers that is the same on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : mState(seed) {}

    /// From `least` up to but not including `bound`; `least` when the range is empty.
    int Range(int least, int bound);
    std::int64_t Range(std::int64_t least, std::int64_t bound);
    /// Either end may come up.
    float Range(float least, float most);

    /// The next draws, of whichever type, answer these values; the stream goes on after them.
    void Script(std::initializer_list<double> values) { mScript.insert(mScript.end(), values); }
    std::size_t ScriptedLeft() const { return mScript.size(); }

private:
    std::uint64_t next();
    double takeScripted();

    std::uint64_t mState;
    std::deque<double> mScript;
};

namespace Random {

/// The stream that decides what happens in the game.
RandomSource& Rules();
/// The stream for what is only seen, so that a change of looks never changes a run.
RandomSource& Cosmetic();
/// Starts both streams anew and forgets scripted draws.
void Seed(std::uint64_t seed);

inline int Range(int least, int bound) {
    return Rules().Range(least, bound);
}

inline std::int64_t Range(std::int64_t least, std::int64_t bound) {
    return Rules().Range(least, bound);
}

inline float Range(float least, float most) {
    return Rules().Range(least, most);
}

} // namespace Random
} // namespace Engine
