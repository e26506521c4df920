#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace Market {

/// The path and the decoded parameters of a request. Whatever is malformed, repeated, missing or out of range is
/// answered with a Refusal.
class Query {
public:
    explicit Query(std::string_view target);

    const std::string& Path() const { return mPath; }
    bool Holds(std::string_view key, std::string_view value) const;
    const std::string& Text(std::string_view key) const;
    std::int64_t Number(std::string_view key, std::int64_t least = std::numeric_limits<std::int64_t>::min(),
                        std::int64_t most = std::numeric_limits<std::int64_t>::max()) const;

private:
    std::string mPath;
    std::map<std::string, std::string, std::less<>> mValues;
};

} // namespace Market
