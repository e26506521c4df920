#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Random.hpp"

#include <algorithm>

namespace Deepcall {

/// From 0 to 999.
inline int DrawPerMille() {
    return Random::Range(0, 1000);
}

/// From 0 to 99.
inline int DrawPercent() {
    return Random::Range(0, 100);
}

/// Whether a real draw from 0 to 100 falls below the percentage.
inline bool RollsUnder(float percent_) {
    return Random::Range(0.0f, 100.0f) < percent_;
}

/// Whether a whole draw from 0 to 99 falls below the percentage.
inline bool RollsWholeUnder(int percent_) {
    return DrawPercent() < percent_;
}

/// One of the entries, each as likely as the next. There must be one.
const auto& DrawOneOf(const auto& entries_) {
    return entries_[Random::Range(0, static_cast<int>(std::size(entries_)))];
}

/// A row of a table of outcomes in rising order: the first whose bound lies above the draw is the one.
template <class T>
struct Threshold {
    int below;
    T value;
};

template <class T, std::size_t Count>
T PickFrom(const Threshold<T> (&table_)[Count], int draw_) {
    return std::find_if(table_, table_ + Count - 1, [draw_](const auto& row) { return draw_ < row.below; })->value;
}

/// Draws up to the last row's bound.
template <class T, std::size_t Count>
T DrawFrom(const Threshold<T> (&table_)[Count]) {
    return PickFrom(table_, Random::Range(0, table_[Count - 1].below));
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
