#pragma once

#include <optional>
#include <utility>

namespace Engine {

/// Takes the value out of an optional that the caller knows to be filled. Throws `std::bad_optional_access` if not.
template <class T>
T Required(std::optional<T> value) {
    if (!value)
        throw std::bad_optional_access();
    return std::move(*value);
}

} // namespace Engine
