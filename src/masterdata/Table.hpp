#pragma once

#include "masterdata/Column.hpp"

#include <functional>

/// What the tables' own source files use to turn rows into columns while they are compiled.
namespace Master {

/// Converts to the column that holds `field` (a member or a function) of every row. A table with too few or too many
/// rows does not compile, nor does one whose row stands at another position than its `kind`.
template <class Row, int Count, class Field>
struct Pick {
    const Row (&rows)[Count];
    Field field;

    template <class Key, class T>
    constexpr operator Column<Key, T, Count>() const {
        Column<Key, T, Count> column{};
        for (int i = 0; i < Count; ++i) {
            if constexpr (requires { rows[i].kind; }) {
                if (static_cast<int>(rows[i].kind) != i)
                    ThrowNoSuchRow(i, Count);
            }
            column.values[i] = T(std::invoke(field, rows[i]));
        }
        return column;
    }
};

template <class Row, int Count, class Field>
Pick(const Row (&)[Count], Field) -> Pick<Row, Count, Field>;

} // namespace Master
