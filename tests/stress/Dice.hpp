#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Random.hpp"

#include <iterator>

namespace Deepcall::Testing {

/// Random choices from a stream that the game does not draw from.
class Dice : public RandomSource {
public:
    using RandomSource::RandomSource;

    int Below(auto bound) { return Range(0, static_cast<int>(bound)); }
    bool OneIn(int cases) { return Below(cases) == 0; }
    /// The list must not be empty.
    auto Pick(const auto& list) { return *std::next(std::begin(list), Below(std::size(list))); }

    /// One of the rows, each as likely as its `weight` says.
    const auto& Draw(const auto& rows) {
        int total = 0;
        for (const auto& row : rows)
            total += row.weight;
        auto row = std::begin(rows);
        for (int rest = Below(total); rest >= row->weight; ++row)
            rest -= row->weight;
        return *row;
    }
};

} // namespace Deepcall::Testing
