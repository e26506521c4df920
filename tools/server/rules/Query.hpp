#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace Market {

/// The decoded parameters of a request. Whatever is malformed, missing or out of range is answered with a Refusal.
class Query {
public:
    /// The part of `target` before its parameters.
    static std::string_view PathOf(std::string_view target);

    /// `names` are the parameters that the call takes, separated by spaces. Reading stops at the first parameter that
    /// is none of them, or that comes again, before anything is made of it (`Whole`).
    Query(std::string_view target, std::string_view names);

    /// Whether every parameter was one of the names, and none came twice.
    bool Whole() const { return mWhole; }
    bool Has(std::string_view key) const { return mValues.contains(key); }
    bool Holds(std::string_view key, std::string_view value) const;
    const std::string& Text(std::string_view key) const;
    std::int64_t Number(std::string_view key, std::int64_t least = std::numeric_limits<std::int64_t>::min(),
                        std::int64_t most = std::numeric_limits<std::int64_t>::max()) const;

private:
    std::map<std::string, std::string, std::less<>> mValues;
    bool mWhole = true;
};

} // namespace Market
