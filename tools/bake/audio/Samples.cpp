/*
 * Arithmetic on sample buffers, shared by the synthesiser and the studio. Level builds on the
 * rest: it finds the loudest window, scales the whole buffer by one factor, and only then bends
 * the peaks that stand out too far.
 */
#include "bake/audio/Samples.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {
namespace {

constexpr float Knee = 0.55f;
constexpr double SilentRms = 1e-5;

double loudestRms(const Samples& samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double leaving = i >= window ? samples[i - window] : 0.0;
        // Keeps a running sum of squares by adding the newest sample and dropping the one that
        // leaves the window, so the cost does not grow with the window. A buffer shorter than the
        // window is still divided by the full window and counts as quieter.
        energy += double{samples[i]} * samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

float softLimit(float sample) {
    constexpr float Room = PeakCeiling - Knee;
    const float excess = std::abs(sample) - Knee;
    // Below the knee nothing changes; above it tanh squeezes the excess into the room up to the
    // ceiling. A sample of 1.0 becomes 0.55 + 0.25 * tanh(1.8), about 0.79.
    return excess <= 0 ? sample : std::copysign(Knee + Room * std::tanh(excess / Room), sample);
}

} // namespace

std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Scale(Samples& samples, float factor) {
    for (float& sample : samples) {
        sample *= factor;
    }
}

void MixInto(Samples& mix, const Samples& part, std::size_t offset, float gain) {
    // Never shortens the mix, and the samples it adds start at zero.
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) {
        mix[offset + i] += part[i] * gain;
    }
}

void FoldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The modulo lets a tail longer than the loop wrap round more than once.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void Level(Samples& samples, std::size_t window, float decibels) {
    const double rms = loudestRms(samples, window);
    if (rms < SilentRms) {
        throw std::runtime_error("it is silent");
    }
    // Turns decibels into an amplitude, -20 being 0.1. Limiting follows the scaling, so that the
    // ceiling holds for the final samples.
    Scale(samples, static_cast<float>(std::pow(10.0, decibels / 20.0) / rms));
    std::ranges::transform(samples, samples.begin(), softLimit);
}

} // namespace Bake
