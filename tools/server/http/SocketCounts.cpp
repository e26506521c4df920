// Apart from the listener, since the system's TCP header, which has the counts, clashes with the C library's.
#include "server/http/SocketCounts.hpp"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Market {
namespace {

/// The state of a socket that its peer has reset, or that has ended otherwise (the system's TCP_CLOSE).
constexpr std::uint8_t Closed = 7;

/// Fills `info` with the socket's TCP counts and answers how many of its bytes the system filled: none for a socket
/// that is closed or not TCP.
std::size_t infoOf(int socket, tcp_info& info) {
    socklen_t size = sizeof info;
    return socket >= 0 && getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? size : 0;
}

} // namespace

/// A reset socket keeps counting what its peer never acknowledged, though its queue is gone and nothing of it will
/// ever be taken: it holds nothing.
std::size_t Unacknowledged(int socket) {
    int bytes = 0;
    tcp_info info{};
    if (infoOf(socket, info) == 0 || info.tcpi_state == Closed || ioctl(socket, SIOCOUTQ, &bytes) != 0)
        return 0;
    return static_cast<std::size_t>(std::max(bytes, 0));
}

std::size_t Acknowledged(int socket) {
    tcp_info info{};
    if (infoOf(socket, info) < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return 0;
    return static_cast<std::size_t>(info.tcpi_bytes_acked);
}

} // namespace Market
