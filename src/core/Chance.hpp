#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Random.hpp"

namespace Deepcall {

/// From 0 to 999.
inline int DrawPerMille() {
    return Random::Range(0, 1000);
}

/// One of the rows, each as likely as its weight. None, and no draw, when all weigh nothing.
template <class Rows>
auto DrawWeighted(const Rows& rows_, auto weight_of_) -> decltype(&*rows_.begin()) {
    int total = 0;
    for (const auto& row : rows_)
        total += weight_of_(row);
    if (total <= 0)
        return nullptr;
    int rest = Random::Range(0, total);
    for (const auto& row : rows_) {
        rest -= weight_of_(row);
        if (rest < 0)
            return &row;
    }
    return nullptr;
}

} // namespace Deepcall
