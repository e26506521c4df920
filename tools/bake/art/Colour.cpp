/*
 * Resolves a colour name to a pixel by following variables until a palette ramp is left, adding up
 * tone shifts on the way.
 */
#include "bake/art/Colour.hpp"

#include "bake/common/Text.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace Bake {

Colour ResolveColour(std::string_view name, int shift, const Scope& scope, const Palette& palette) {
    constexpr int BaseTone = 2;
    Colour colour{.isLit = true};
    std::string ramp;
    std::set<std::string> followed;
    // With cloth=red-1, "cloth3" first adds 3 - 2 = 1 to the shift, then "red-1" takes 1 away. The
    // shift is 0 and tone 2 of red is chosen.
    for (std::string_view current = name;;) {
        const std::size_t split = std::min(current.find_first_of("+-0123456789"), current.size());
        const std::string_view suffix = current.substr(split);
        const auto number = suffix.empty() ? 0.0 : ToNumber(suffix);
        const bool isTone = !suffix.empty() && suffix[0] != '+' && suffix[0] != '-';
        ramp = number ? current.substr(0, split) : "";
        shift += static_cast<int>(number.value_or(0)) - (isTone ? BaseTone : 0);
        colour.isLit = colour.isLit && !isTone;
        const std::string* meaning = scope.Variable(ramp);
        // A name met twice ends the loop, so variables that refer to each other cannot run
        // forever.
        if (!meaning || !followed.insert(ramp).second)
            break;
        current = *meaning;
    }
    if (ramp == "none")
        return {};
    const std::vector<Pixel>* tones = palette.FindRamp(ramp);
    if (!tones)
        scope.Source().Fail(fmt::format("the colour \"{}\" is not in the palette", name));
    // A shift past either end of the ramp stays at its last tone.
    colour.pixel = (*tones)[std::clamp(BaseTone + shift, 0, static_cast<int>(tones->size()) - 1)];
    colour.isLit = colour.isLit && tones->size() > 1;
    return colour;
}

} // namespace Bake
