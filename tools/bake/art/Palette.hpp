#pragma once

#include "bake/common/Image.hpp"

#include <map>
#include <unordered_map>

namespace Bake {

/// The game's colours: named ramps, each running from its darkest tone to its lightest.
class Palette {
public:
    /// Reads lines of "name rrggbb rrggbb …"; a line that starts with "#" is a comment.
    Palette(std::string_view text, const Path& file);

    const std::vector<Pixel>* FindRamp(std::string_view name) const;
    /// The pixel moved along its ramp and stopped at either end; one that is in no ramp stays as it is.
    Pixel Shifted(Pixel pixel, int tones) const;

private:
    std::map<std::string, std::vector<Pixel>, std::less<>> mRamps;
    /// For each colour, its ramp and tone.
    std::unordered_map<Pixel, std::pair<std::vector<Pixel>, int>> mPlaces;
};

} // namespace Bake
