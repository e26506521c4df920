/*
 * Works out a formula by recursive descent: Sum calls Product, Product calls Factor, and Factor
 * goes back to Sum for brackets, which gives the operators their precedence. The methods share
 * `rest`, the text still to be read, and eat it from the front. A mistake becomes a NaN that
 * travels through the arithmetic, so Evaluate tests for it once, at the end.
 */
#include "bake/art/Formula.hpp"

#include "bake/common/Text.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Bake {
namespace {

constexpr double Malformed = std::numeric_limits<double>::quiet_NaN();

// Seeds are told apart in steps of 1/64, so 1 and 1.001 give the same value. Dividing 32 bits by
// 2^32 keeps the result below 1.
double noise(double seed) {
    auto bits = static_cast<std::uint32_t>(std::llround(seed * 64)) + 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return (bits ^ bits >> 16) / 0x1p32;
}

double call(std::string_view function, double argument) {
    constexpr double Degree = std::numbers::pi / 180;
    if (function == "abs")
        return std::abs(argument);
    if (function == "round")
        return std::round(argument);
    if (function == "floor")
        return std::floor(argument);
    if (function == "sin")
        return std::sin(argument * Degree);
    if (function == "cos")
        return std::cos(argument * Degree);
    return function == "noise" && std::isfinite(argument) ? noise(argument) : Malformed;
}

struct Parser {
    std::string_view rest;
    const VariableReader& variable;

    // Spaces are eaten even if the symbol is not there: Factor needs this to find its word, and
    // Evaluate to see nothing left after trailing spaces.
    bool Take(char symbol) {
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    double Sum() {
        double value = Product();
        for (;;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        double value = Factor();
        for (;;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Bracket() {
        const double value = Sum();
        return Take(')') ? value : Malformed;
    }

    double Factor() {
        // The sign binds tighter than the other operators: "-7 % 3" is (-7) % 3, which fmod makes
        // -1.
        if (Take('-'))
            return -Factor();
        if (Take('('))
            return Bracket();
        std::size_t length = 0;
        while (length < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[length])) || rest[length] == '.'))
            ++length;
        const std::string_view word = rest.substr(0, length);
        rest.remove_prefix(length);
        if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0])))
            return ToNumber(word).value_or(Malformed);
        return Take('(') ? call(word, Bracket()) : variable(word);
    }
};

} // namespace

std::optional<double> Evaluate(std::string_view formula, const VariableReader& variable) {
    Parser parser{formula, variable};
    const double value = parser.Sum();
    // Text left over, as in "2 3", is a failure, and so is an infinite result such as that of "1 /
    // 0".
    if (!parser.rest.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace Bake
