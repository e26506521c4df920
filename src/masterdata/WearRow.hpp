#pragma once

#include "masterdata/Table.hpp"

namespace Master {

/// A row of the helm, armour, leg-armour and accessory tables.
template <class Type>
struct WearRow {
    Type kind;
    std::string_view key;
    std::string_view name;
    std::int64_t price;
    std::string_view detail;
};

} // namespace Master
