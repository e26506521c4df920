/*
 * Makes one raw sample per call of Next. Each call advances a running phase by the current pitch
 * and hands it to the function for the wave, so the pitch can glide without a jump in the wave.
 * Noise and crackle draw from the seeded generator instead, so the number and order of draws
 * decide what they sound like.
 */
#include "bake/audio/Oscillator.hpp"

#include "bake/audio/Samples.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace Bake {
namespace {

struct Partial {
    double ratio;
    double gain;
    double damping;
};

// Frequency as a multiple of the base, gain, and how fast the partial dies away: with a damping of
// 3 it has fallen to exp(-3), about 5%, by the end of the stroke.
constexpr std::array BellPartials{Partial{1, 1, 0}, Partial{2, 0.35, 3}, Partial{3.01, 0.2, 6}, Partial{5.4, 0.12, 14}};
constexpr std::array MetalPartials{Partial{1, 1, 0},      Partial{1.47, 0.7, 1}, Partial{2.09, 0.6, 2},
                                   Partial{2.76, 0.5, 2}, Partial{4.07, 0.4, 4}, Partial{5.43, 0.3, 6}};
constexpr double Nyquist = 0.5;
constexpr double SparkDecay = 0.975;

double sine(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

/// The jump is spread over two samples, so that high notes do not alias.
double saw(double cycles, double stride) {
    // Both corrections are zero unless the phase is within one stride of the jump. With a stride
    // of 0.1 and a phase of 0.05, the raw -0.9 is raised by 0.5 squared to -0.65.
    const double phase = cycles - std::floor(cycles);
    const double after = std::max(0.0, 1 - phase / stride);
    const double before = std::max(0.0, 1 - (1 - phase) / stride);
    return 2 * phase - 1 + after * after - before * before;
}

double struck(std::span<const Partial> partials, double cycles, double stride, double progress) {
    double sum = 0;
    for (const Partial& partial : partials) {
        // A partial at or above half the sample rate would fold back as a false lower tone, so it
        // is left out.
        if (stride * partial.ratio < Nyquist) {
            sum += sine(cycles * partial.ratio) * partial.gain * std::exp(-partial.damping * progress);
        }
    }
    return sum;
}

} // namespace

double Oscillator::Next(double hertz, double progress) {
    const double stride = hertz / SampleRate;
    mCycles += stride;
    switch (mWave) {
    case Wave::Sine: return sine(mCycles);
    case Wave::Triangle: return std::asin(sine(mCycles)) * 2 / std::numbers::pi;
    // Two saws half a cycle apart differ by a constant between jumps: at phase 0.25 that is -0.5 -
    // 0.5 = -1, at 0.75 it is 1.
    case Wave::Square: return saw(mCycles, stride) - saw(mCycles + 0.5, stride);
    case Wave::Saw: return saw(mCycles, stride);
    case Wave::Bell: return struck(BellPartials, mCycles, stride, progress);
    case Wave::Metal: return struck(MetalPartials, mCycles, stride, progress);
    case Wave::Crackle: return crackle(stride);
    case Wave::Noise: break;
    }
    return white();
}

double Oscillator::white() {
    return 2 * static_cast<double>(mRandom()) / std::mt19937::max() - 1;
}

double Oscillator::crackle(double chance) {
    // The noise is even over -1 to 1, so this holds with a probability of `chance`. As that is the
    // stride, the pitch sets the average number of sparks per second.
    const bool sparks = std::abs(white()) < chance;
    // Without a new spark the level loses 2.5% per sample and halves in about 27.
    mSpark = sparks ? white() : mSpark * SparkDecay;
    return mSpark * white();
}

} // namespace Bake
