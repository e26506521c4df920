/*
 * Formats the failed row and the table's size into the thrown exception's message.
 */
#include "masterdata/Column.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace Master {

void ThrowNoSuchRow(std::int64_t row, int rowCount) {
    throw std::out_of_range(fmt::format("no row {} in a master table of {} rows", row, rowCount));
}

} // namespace Master
