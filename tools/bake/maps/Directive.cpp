/*
 * Breaks a source into lines that carry their file and number, so that whoever interprets a word
 * later can still report where it stands. Fail is the common way out for the checks here.
 */
#include "bake/maps/Directive.hpp"

#include "engine/base/Number.hpp"

#include <fmt/core.h>

#include <sstream>

namespace Bake {

void Directive::Fail(const std::string& reason) const {
    throw SourceError(file, line, reason);
}

const std::string& Directive::Word(std::size_t index) const {
    if (index >= words.size())
        Fail("the line ends early");
    return words[index];
}

int Directive::Integer(std::string_view digits) const {
    // Text that does not parse becomes 0 and so fails together with zero and negative numbers.
    const int value = Engine::ParseNumber<int>(digits).value_or(0);
    if (value <= 0)
        Fail(fmt::format("\"{}\" is not a positive number", digits));
    return value;
}

std::vector<Directive> ReadDirectives(const Path& file) {
    std::istringstream stream(ReadFile(file));
    std::vector<Directive> directives;
    int line = 0;
    for (std::string text; std::getline(stream, text);) {
        // The number goes up for skipped lines too, so it matches the file.
        Directive directive{file, ++line, text, Split(text)};
        if (!directive.words.empty() && directive.words.front() != "//")
            directives.push_back(std::move(directive));
    }
    return directives;
}

std::pair<std::string, std::string> Cut(std::string_view text, char separator) {
    // Only the first separator counts: "a=b=c" gives "a" and "b=c".
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {std::string(text), {}};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

} // namespace Bake
