#pragma once

#include "bake/common/Files.hpp"
#include "bake/common/Text.hpp"

namespace Bake {

/// A line of a map or theme source, which remembers where it stands.
struct Directive {
    Path file;
    int line = 0;
    std::string text;
    /// The text split at spaces.
    std::vector<std::string> words;

    [[noreturn]] void Fail(const std::string& reason) const;

    /// These fail when the word is missing or the digits are no number.
    const std::string& Word(std::size_t index) const;
    int Integer(std::string_view digits) const;
};

/// Every line but the empty ones and the `//` comments.
std::vector<Directive> ReadDirectives(const Path& file);

/// The text before and after the first separator; the second is empty when there is none.
std::pair<std::string, std::string> Cut(std::string_view text, char separator);

} // namespace Bake
