#pragma once

#include <cstddef>
#include <vector>

namespace Bake {

inline constexpr int SampleRate = 44100;
inline constexpr int Mono = 1;
inline constexpr int Stereo = 2;

/// Audio at `SampleRate`, full scale being 1. Stereo is interleaved.
using Samples = std::vector<float>;

/// No baked sample exceeds this, which leaves the encoder room to overshoot.
inline constexpr float PeakCeiling = 0.8f;

std::size_t FramesIn(double seconds);
float Peak(const Samples& samples);
void Scale(Samples& samples, float factor);

/// Adds `part` to `mix` from `offset` on, lengthening `mix` where it must.
void MixInto(Samples& mix, const Samples& part, std::size_t offset, float gain);

/// Cuts to `length` and lays what rang on beyond it over the start, where it would sound on the next lap.
void FoldIntoLoop(Samples& samples, std::size_t length);

/// Brings the loudest stretch of `window` samples to `decibels` RMS and rounds off peaks below `PeakCeiling`.
/// Throws on silence.
void Level(Samples& samples, std::size_t window, float decibels);

} // namespace Bake
