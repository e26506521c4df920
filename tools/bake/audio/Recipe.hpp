#pragma once

#include "bake/common/Files.hpp"

#include <string>
#include <vector>

namespace Bake {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Metal, Noise, Crackle };

/// Frequencies in hertz, glided through at even intervals over a layer's length. Empty when not in use.
using Glide = std::vector<double>;

struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// One line of a recipe. docs/audio.md describes the settings; times are seconds.
struct Layer {
    Wave wave = Wave::Sine;
    Glide pitch;
    std::vector<double> notes;
    double at = 0;
    double length = 0;
    double attack = 0.002;
    double decay = 2;
    double gain = 1;
    double repeat = 1;
    double step = 0;
    double fade = 1;
    double drive = 0;
    double q = 0.9;
    Glide low;
    Glide band;
    Glide high;
    Wobble vibrato;
    Wobble tremolo;
};

struct Recipe {
    std::string name;
    /// Its lines as written, comments aside.
    std::string text;
    double level = -18;
    double reverb = 0;
    std::vector<Layer> layers;
};

/// Reads the text of a ".sounds" file. Throws SourceError.
std::vector<Recipe> ParseRecipes(const std::string& text, const Path& file);

} // namespace Bake
