/*
 * Prints the broken contract and its source position to standard error, then aborts without
 * unwinding.
 */
#include "engine/base/Check.hpp"

#include <fmt/core.h>

#include <cstdlib>

namespace Engine {

void Fail(const char* what, std::source_location where) {
    fmt::print(stderr, "deepcall: {} ({}:{}, {})\n", what, where.file_name(), where.line(), where.function_name());
    std::abort();
}

} // namespace Engine
