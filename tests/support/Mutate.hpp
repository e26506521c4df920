#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace Deepcall::Testing {

/// The text after one to three random edits: a byte changed, a run removed or repeated, an awkward number put in.
inline std::string Mutate(std::string text, std::mt19937& random) {
    constexpr std::array Awkward{"-", "0", "9", "2147483648", "9223372036854775807", "1e9", ".5", "%00", "'--"};
    constexpr std::size_t LongestRun = 8;
    for (auto edits = 1 + random() % 3; edits > 0 && !text.empty(); --edits) {
        const std::size_t at = random() % text.size();
        const std::size_t run = 1 + random() % LongestRun;
        switch (random() % 4) {
        case 0: text[at] = static_cast<char>(random()); break;
        case 1: text.erase(at, run); break;
        case 2: text.insert(at, text.substr(at, run)); break;
        default: text.insert(at, Awkward[random() % Awkward.size()]);
        }
    }
    return text;
}

} // namespace Deepcall::Testing
