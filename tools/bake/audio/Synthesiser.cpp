/*
 * Renders a recipe into mono samples. Synthesise mixes the layers at their start times, then adds
 * reverb, levels and trims, in that order. Each layer is a series of strokes, and a stroke is an
 * oscillator's output put through filters, drive and envelope. One seed counter runs through all
 * the strokes, so each has its own noise and the same recipe gives the same samples.
 */
#include "bake/audio/Synthesiser.hpp"

#include "bake/audio/Oscillator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Bake {
namespace {

constexpr double LoudnessSeconds = 0.1;
constexpr double HighestCutoff = 18000;
constexpr double ReverbSeconds = 1.1;
// Delays in samples, about 25 to 48 milliseconds. Their unequal lengths keep the echoes from
// falling together into a beat.
constexpr std::array<std::size_t, 6> EchoDelays{1123, 1291, 1451, 1637, 1867, 2111};
constexpr std::array<std::size_t, 2> DiffuserDelays{347, 113};
constexpr float Diffusion = 0.6f;
constexpr float EchoBrightness = 0.6f;
constexpr float Inaudible = 0.001f;
constexpr double FadeOutSeconds = 0.005;

double valueAt(const Glide& glide, double progress) {
    if (glide.size() < 2) {
        return glide.empty() ? 0 : glide.front();
    }
    const double place = progress * static_cast<double>(glide.size() - 1);
    // `progress` must stay below 1, or index + 1 would lie beyond the last point.
    const auto index = static_cast<std::size_t>(place);
    // Moves by equal ratios, which the ear hears as an even glide: halfway from 880 to 440 Hz is
    // about 622, not 660.
    return glide[index] * std::pow(glide[index + 1] / glide[index], place - static_cast<double>(index));
}

double swing(const Wobble& wobble, double time) {
    return wobble.depth * std::sin(2 * std::numbers::pi * wobble.rate * time);
}

double envelope(const Layer& layer, double time) {
    if (time < layer.attack) {
        // Rises from 0 to 1 as a square, then falls back to 0 along a curve bent by the decay.
        // With a length of 1, no attack and a decay of 2, the gain at 0.5 is 0.25. An attack of 0
        // never gets here, so nothing is divided by zero.
        return std::pow(time / layer.attack, 2);
    }
    return std::pow((layer.length - time) / (layer.length - layer.attack), layer.decay);
}

double progressAt(const Samples& samples, std::size_t index) {
    // Stays below 1 even for the last sample, which valueAt relies on.
    return static_cast<double>(index) / static_cast<double>(samples.size());
}

struct Bands {
    double low;
    double band;
    double high;
};

/// A trapezoidal state-variable filter, which stays stable however fast its cutoff moves.
void filter(Samples& samples, const Glide& cutoff, double q, double Bands::*output) {
    if (cutoff.empty()) {
        return;
    }
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The tangent below grows without bound towards half the sample rate, 22050 Hz, so the
        // cutoff is capped short of it.
        const double hertz = std::min(valueAt(cutoff, progressAt(samples, i)), HighestCutoff);
        const double g = std::tan(std::numbers::pi * hertz / SampleRate);
        Bands bands{};
        // Solves for the high band from the input and both states at once, so the feedback is not
        // a sample late. The other two bands follow from it and must be computed in this order.
        bands.high = (samples[i] - (1 / q + g) * bandState - lowState) / (1 + g / q + g * g);
        bands.band = g * bands.high + bandState;
        bands.low = g * bands.band + lowState;
        // Equals twice the new band output less the old state, which is the trapezoidal rule; the
        // line after does the same for the low output.
        bandState = g * bands.high + bands.band;
        lowState = g * bands.band + bands.low;
        samples[i] = static_cast<float>(bands.*output);
    }
}

void normalise(Samples& samples) {
    // Silence has no peak to divide by and is left as it is.
    if (const float peak = Peak(samples); peak > 0) {
        Scale(samples, 1 / peak);
    }
}

Samples stroke(const Layer& layer, const Glide& pitch, std::uint32_t seed) {
    Samples samples(FramesIn(layer.length));
    Oscillator oscillator(layer.wave, seed);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = progressAt(samples, i);
        // The swing is a share of the pitch, so a depth of 0.1 moves 440 Hz between 396 and 484.
        const double hertz = valueAt(pitch, progress) * (1 + swing(layer.vibrato, progress * layer.length));
        samples[i] = static_cast<float>(oscillator.Next(hertz, progress));
    }
    // The filters work one after another, and one whose glide is empty changes nothing. A low and
    // a high cutoff together leave the range between them.
    filter(samples, layer.low, layer.q, &Bands::low);
    filter(samples, layer.band, layer.q, &Bands::band);
    filter(samples, layer.high, layer.q, &Bands::high);
    // Done before the drive, so that a given drive distorts equally whatever the wave and filters
    // left. The envelope comes after it, or tanh would flatten the fade as well.
    normalise(samples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = progressAt(samples, i) * layer.length;
        const double driven = layer.drive > 0 ? std::tanh(samples[i] * layer.drive) : samples[i];
        samples[i] = static_cast<float>(driven * envelope(layer, time) * (1 + swing(layer.tremolo, time)));
    }
    return samples;
}

/// A layer peaks at 1 whatever its wave and filters, so that the gains of a recipe compare like with like.
Samples renderLayer(const Layer& layer, std::uint32_t& seed) {
    // Fractions of `repeat` are dropped. Two repeats of three notes make six strokes, which run
    // through the notes in order twice; without notes each stroke uses the pitch glide.
    const std::size_t strokes = static_cast<std::size_t>(layer.repeat) * std::max<std::size_t>(layer.notes.size(), 1);
    Samples samples;
    for (std::size_t i = 0; i < strokes; ++i) {
        const Glide pitch = layer.notes.empty() ? layer.pitch : Glide{layer.notes[i % layer.notes.size()]};
        const auto count = static_cast<double>(i);
        const auto gain = static_cast<float>(std::pow(layer.fade, count));
        // Stroke i starts i steps in with a gain of fade to the power i: a fade of 0.5 gives 1,
        // 0.5, 0.25. The seed is the caller's, so adding a stroke also changes the noise of the
        // layers after it.
        MixInto(samples, stroke(layer, pitch, ++seed), FramesIn(layer.step * count), gain);
    }
    normalise(samples);
    return samples;
}

Samples echoes(const Samples& dry, std::size_t delay) {
    // Chosen so that the trips round the delay made in ReverbSeconds multiply to a thousandth: a
    // delay of 1123 samples gives about 0.85.
    const auto feedback =
        static_cast<float>(std::pow(Inaudible, static_cast<double>(delay) / SampleRate / ReverbSeconds));
    Samples wet(dry.size());
    float damped = 0;
    for (std::size_t i = delay; i < wet.size(); ++i) {
        // A one-pole low-pass in the feedback path, so each trip round loses more treble than
        // bass, as in a room.
        damped += (wet[i - delay] - damped) * EchoBrightness;
        wet[i] = dry[i - delay] + damped * feedback;
    }
    return wet;
}

Samples diffused(const Samples& input, std::size_t delay) {
    Samples output(input.size());
    for (std::size_t i = delay; i < output.size(); ++i) {
        // An all-pass: it smears each echo into many while leaving the balance of frequencies
        // nearly as it was. It reads its own earlier output, so samples must be made in order.
        output[i] = input[i - delay] + Diffusion * (output[i - delay] - input[i]);
    }
    return output;
}

void addReverb(Samples& samples, double amount) {
    // The echoes are only as long as their input, so the room for the tail has to be added first.
    samples.resize(samples.size() + FramesIn(ReverbSeconds));
    Samples wet;
    for (const std::size_t delay : EchoDelays) {
        MixInto(wet, echoes(samples, delay), 0, 1.5f / EchoDelays.size());
    }
    for (const std::size_t delay : DiffuserDelays) {
        wet = diffused(wet, delay);
    }
    // An amount of 0 adds only silence, which trimEnd takes off again.
    MixInto(samples, wet, 0, static_cast<float>(amount));
}

void trimEnd(Samples& samples) {
    // The threshold is absolute, so trimming has to come after levelling, when the samples have
    // their final volume.
    while (!samples.empty() && std::abs(samples.back()) < Inaudible) {
        samples.pop_back();
    }
    const std::size_t fade = std::min(FramesIn(FadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end, where the factor is 0, so the sound closes on silence without
        // a click. A sound shorter than the fade is faded over its whole length.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

} // namespace

Samples Synthesise(const Recipe& recipe) {
    Samples samples;
    std::uint32_t seed = 0;
    for (const Layer& layer : recipe.layers) {
        MixInto(samples, renderLayer(layer, seed), FramesIn(layer.at), static_cast<float>(layer.gain));
    }
    addReverb(samples, recipe.reverb);
    // Measured with the reverb already in, so `level` sets the loudness of the finished sound.
    // Throws if the layers came to silence.
    Level(samples, FramesIn(LoudnessSeconds), static_cast<float>(recipe.level));
    trimEnd(samples);
    return samples;
}

} // namespace Bake
