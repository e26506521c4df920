#pragma once

#include "bake/maps/Directive.hpp"
#include "bake/maps/Grid.hpp"

#include <cstdint>
#include <functional>

namespace Bake {

/// A bit per tag of the theme.
using Tags = std::uint64_t;

/// A cell as a rule sees it. The seed differs from rule to rule and from map to map.
struct Spot {
    const Grid<Tags>& tags;
    int x = 0;
    int y = 0;
    std::uint32_t seed = 0;

    /// A repeatable random number for this cell; another `salt` gives an unrelated one.
    std::uint32_t Draw(std::uint32_t salt) const;
};

using Condition = std::function<bool(const Spot&)>;

/// The bit of a tag that is in `names`.
Tags TagOf(const Directive& directive, const std::vector<std::string>& names, const std::string& name);

/// One word after `when`: `[!][WHERE:]TAG[|TAG]`, `N%`, `patch=N`, `every=N`, `columns=A-B` or `rows=A-B`.
Condition ParseCondition(const Directive& directive, const std::vector<std::string>& tagNames, const std::string& word);

} // namespace Bake
