#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Crowd {

/// Placed addons, to `bytes` once escaped as the game sends them, on the cells of the home, a few to a cell as on the
/// layers of a real one.
std::string homeOf(std::size_t bytes);
/// The profile upload, of a layout sent as it stands: a client that is not the game escapes only what it must.
std::string uploadTarget(const std::string& at, std::string_view layout);
std::string visitTarget(const std::string& at, int home);
std::string visitRequest(const std::string& at, int home);
/// One placed object with a list of zeros that fills a request line: a costly tree for a parser that builds one.
std::string zerosHome(const std::string& at);
/// Equipment with every field at its longest, as many as fit in a request line: the largest home that the game's
/// fields and kinds allow.
std::string fullestEquipmentHome(const std::string& at);

} // namespace Crowd
