#pragma once

#include <source_location>

namespace Engine {

/// Reports a broken contract and ends the program.
[[noreturn]] void Fail(const char* what, std::source_location where = std::source_location::current());

/// A contract that holds in every build.
inline void Check(bool holds, const char* what, std::source_location where = std::source_location::current()) {
    if (!holds) [[unlikely]]
        Fail(what, where);
}

} // namespace Engine
