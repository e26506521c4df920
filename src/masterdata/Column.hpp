#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace Master {

[[noreturn]] void ThrowNoSuchRow(std::int64_t row, int rowCount);

/// Kinds come from saves and from the server, so every look-up is checked and throws `std::out_of_range`.
constexpr int CheckedRow(std::int64_t row, int rowCount) {
    if (row < 0 || row >= rowCount)
        ThrowNoSuchRow(row, rowCount);
    return static_cast<int>(row);
}

template <class Index, class Key>
concept IndexOf = std::is_integral_v<Index> || std::is_same_v<Index, Key>;

/// One column of a table: a value per kind, indexed by the table's enumeration or by a plain number.
template <class Key, class T, int Count>
struct Column {
    T values[Count];

    template <IndexOf<Key> Index>
    constexpr const T& operator[](Index row) const {
        return values[CheckedRow(static_cast<std::int64_t>(row), Count)];
    }

    static constexpr int size() { return Count; }
    constexpr const T* begin() const { return values; }
    constexpr const T* end() const { return values + Count; }

    /// The first row that holds the value, or -1.
    constexpr int Find(const T& value) const {
        for (int row = 0; row < Count; ++row) {
            if (values[row] == value)
                return row;
        }
        return -1;
    }
};

/// A column that is indexed by position alone.
template <class T, int Count>
using List = Column<int, T, Count>;

/// A run of constant rows of any length, such as one monster's loot. Cheap to copy, valid for ever.
template <class T>
class View {
public:
    constexpr View() = default;
    constexpr View(const T* first, std::size_t count) : mFirst(first), mCount(static_cast<int>(count)) {}
    /// The list must be part of a constant table.
    constexpr View(const std::initializer_list<T>& rows) : View(rows.begin(), rows.size()) {}

    constexpr const T& operator[](std::int64_t row) const { return mFirst[CheckedRow(row, mCount)]; }
    constexpr int size() const { return mCount; }
    constexpr bool empty() const { return mCount == 0; }
    constexpr const T* begin() const { return mFirst; }
    constexpr const T* end() const { return mFirst + mCount; }

private:
    const T* mFirst = nullptr;
    int mCount = 0;
};

} // namespace Master
