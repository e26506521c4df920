/*
 * Splits a request target at '?', '&' and '=' into raw keys and decoded values. The constructor
 * checks each key before it decodes that key's value and stops at the first unknown or repeated
 * one, keeping what it read so far. The getters throw a Refusal for a key that is absent.
 */
#include "server/rules/Query.hpp"

#include "engine/base/Number.hpp"
#include "engine/base/Required.hpp"
#include "server/rules/Refusal.hpp"

namespace Market {
namespace {

/// Takes the text up to the first separator, and the separator, off `rest`.
std::string_view takeUntil(std::string_view& rest, char separator) {
    const auto taken = rest.substr(0, rest.find(separator));
    // Without a separator the whole of `rest` is taken, and size + 1 would pass its end.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

template <class T>
T parse(std::string_view digits, int base) {
    const std::optional<T> number = Engine::ParseNumber<T>(digits, base);
    Require(number.has_value());
    return Engine::Required(number);
}

std::string unescape(std::string_view escaped) {
    std::string value;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '%') {
            // Two digits must follow: "%2B" gives '+', while "%2" is refused.
            Require(i + 2 < escaped.size());
            value += static_cast<char>(parse<unsigned char>(escaped.substr(i + 1, 2), 16));
            i += 2;
        } else {
            value += escaped[i] == '+' ? ' ' : escaped[i];
        }
    }
    return value;
}

bool isOneOf(std::string_view key, std::string_view names) {
    while (!names.empty())
        if (takeUntil(names, ' ') == key)
            return true;
    return false;
}

} // namespace

std::string_view Query::PathOf(std::string_view target) {
    return takeUntil(target, '?');
}

Query::Query(std::string_view target, std::string_view names) {
    // The path, which the caller has read with `PathOf`.
    takeUntil(target, '?');
    while (!target.empty()) {
        auto parameter = takeUntil(target, '&');
        // Only the first '=' splits, so "a=b=c" holds "b=c", and a bare "a" holds the empty text.
        const auto key = takeUntil(parameter, '=');
        // Keys are compared undecoded. An empty one, as in "a=1&&b=2", is none of the names.
        if (!isOneOf(key, names) || mValues.contains(key)) {
            mWhole = false;
            return;
        }
        mValues.emplace(key, unescape(parameter));
    }
}

bool Query::Holds(std::string_view key, std::string_view value) const {
    return mValues.contains(key) && Text(key) == value;
}

const std::string& Query::Text(std::string_view key) const {
    const auto found = mValues.find(key);
    Require(found != mValues.end());
    return found->second;
}

std::int64_t Query::Number(std::string_view key, std::int64_t least, std::int64_t most) const {
    const auto number = parse<std::int64_t>(Text(key), 10);
    Require(number >= least && number <= most);
    return number;
}

} // namespace Market
