#pragma once

#include <algorithm>
#include <vector>

namespace Deepcall {

/// The first record that passes the test, or none.
template <class Pointer>
Pointer FirstWhere(const std::vector<Pointer>& records_, auto test_) {
    const auto found = std::ranges::find_if(records_, [&](const Pointer& record) { return test_(*record); });
    return found == records_.end() ? Pointer{} : *found;
}

template <class T>
bool Contains(const std::vector<T>& list_, const T& value_) {
    return std::ranges::find(list_, value_) != list_.end();
}

template <class T>
void AddUnique(std::vector<T>& list_, const T& value_) {
    if (!Contains(list_, value_))
        list_.push_back(value_);
}

void ClearAll(auto&... lists_) {
    (lists_.clear(), ...);
}

/// Removes the same position from lists that run in parallel.
void EraseAt(std::size_t index_, auto&... lists_) {
    (lists_.erase(lists_.begin() + static_cast<std::ptrdiff_t>(index_)), ...);
}

} // namespace Deepcall
