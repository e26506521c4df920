#pragma once

#include <cstddef>

namespace Market {

/// What a TCP socket's own counts say; 0 for a socket that is closed or not TCP.
/// What it holds that its peer has not acknowledged yet; nothing once its peer has reset it.
std::size_t Unacknowledged(int socket);
/// All that its peer has acknowledged of what was sent on it.
std::size_t Acknowledged(int socket);

} // namespace Market
