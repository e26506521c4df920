/*
 * Splits text into words and reads numbers for the parsers of the bake tool.
 */
#include "bake/common/Text.hpp"

#include "engine/base/Number.hpp"

#include <algorithm>

namespace Bake {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // After the last piece the search gives npos, which is not below the size and ends the loop;
    // empty or separator-only text never enters it.
    for (std::size_t start = text.find_first_not_of(separators); start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> ToNumber(std::string_view text) {
    // One leading plus is dropped, so "+5" is parsed as "5".
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return Engine::ParseNumber<double>(text);
}

} // namespace Bake
