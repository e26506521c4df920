// Apart from the listener, since the system's TCP header, which has the counts, clashes with the C library's.
#include "server/http/SocketCounts.hpp"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstddef>

namespace Market {

std::size_t Unacknowledged(int socket) {
    int bytes = 0;
    if (socket < 0 || ioctl(socket, SIOCOUTQ, &bytes) != 0)
        return 0;
    return static_cast<std::size_t>(std::max(bytes, 0));
}

std::size_t Acknowledged(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (socket < 0 || getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return 0;
    return static_cast<std::size_t>(info.tcpi_bytes_acked);
}

} // namespace Market
