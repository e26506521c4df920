/*
 * Keeps the colours in two maps: by ramp name for FindRamp, and by pixel value, with ramp and
 * tone, for Shifted. The constructor fills both from the text and throws a SourceError on a bad or
 * repeated entry; after that they are only read.
 */
#include "bake/art/Palette.hpp"

#include "bake/common/Text.hpp"
#include "engine/base/Number.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace Bake {
namespace {

Pixel parseColour(std::string_view word, const Path& file) {
    const std::optional<Pixel> colour = Engine::ParseNumber<Pixel>(word, 16);
    // The length is tested too, since a shorter word can also be a hexadecimal number. "102030"
    // becomes 0xFF102030.
    if (word.size() != 6 || !colour)
        throw SourceError(file, fmt::format("\"{}\" is not a colour of the form rrggbb", word));
    return *colour | 0xFF000000;
}

} // namespace

Palette::Palette(std::string_view text, const Path& file) {
    for (const std::string& line : Split(text, "\n")) {
        const std::vector<std::string> words = Split(line);
        if (words.size() < 2 || words[0].starts_with('#'))
            continue;
        std::vector<Pixel> ramp;
        for (std::size_t index = 1; index < words.size(); ++index)
            ramp.push_back(parseColour(words[index], file));
        // A colour may stand in one place only across all ramps, because Shifted has nothing but
        // the colour to find its tone by.
        for (int tone = 0; tone < std::ssize(ramp); ++tone)
            if (!mPlaces.try_emplace(ramp[tone], ramp, tone).second)
                throw SourceError(file, fmt::format("the colour {} is listed twice", words[tone + 1]));
        if (!mRamps.emplace(words[0], ramp).second)
            throw SourceError(file, fmt::format("the ramp \"{}\" is listed twice", words[0]));
    }
}

const std::vector<Pixel>* Palette::FindRamp(std::string_view name) const {
    const auto ramp = mRamps.find(name);
    return ramp == mRamps.end() ? nullptr : &ramp->second;
}

Pixel Palette::Shifted(Pixel pixel, int tones) const {
    const auto place = mPlaces.find(pixel);
    if (place == mPlaces.end())
        return pixel;
    const auto& [ramp, tone] = place->second;
    // In a ramp of three, tone 1 moved by 5 stops at 2.
    return ramp[std::clamp(tone + tones, 0, static_cast<int>(ramp.size()) - 1)];
}

} // namespace Bake
