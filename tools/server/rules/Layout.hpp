#pragma once

#include <string>
#include <string_view>

/// The objects placed in a home, as the game uploads them and as a visit sends them.
namespace Market::Layout {

/// Checks a layout, `{"items":[...]}`, against what the game can place (the fields it writes, the kinds of its tables,
/// the cells of the home and their layers) and answers its list of objects as a visit sends it, every value as text.
/// Anything else is refused with `Result::NotAHome`. Reads the text once, front to back, and holds nothing but the
/// answer beside it.
std::string VisitFormOf(std::string_view layout);

} // namespace Market::Layout
