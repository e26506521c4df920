#pragma once

#include "bake/audio/Recipe.hpp"

#include <cstdint>
#include <random>

namespace Bake {

/// The raw wave of one stroke, a sample at a time. The same seed gives the same noise on every machine.
class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t seed) : mWave(wave), mRandom(seed) {}

    /// `progress` runs from 0 to 1 over the stroke; struck waves lose their upper partials along it.
    double Next(double hertz, double progress);

private:
    double white();
    double crackle(double chance);

    Wave mWave;
    std::mt19937 mRandom;
    double mCycles = 0;
    double mSpark = 0;
};

} // namespace Bake
