// Connections that announce a hello and send no more of it: what the server sets aside for the rest.

#include "server/crowd/Steps.hpp"
#include "server/crowd/Turnover.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace Crowd {
namespace {

using namespace std::chrono_literals;

/// All that the server holds at once.
constexpr int AnnouncingCount = 512;
/// 200 bytes is about a real hello; 131,396 the most that the TLS library takes.
constexpr std::array AnnouncedBytes{200, 65'536, 131'396};
constexpr int ChurnThreads = 4;
/// By each thread, so that together they fill the server's connections and turn them over.
constexpr std::size_t ChurnKept = 128;
constexpr int ChurnOutsizeCount = 25;
constexpr std::size_t ChurnOutsizeLineBytes = 3900 * 1024;
constexpr auto ChurnStand = 6s;

/// A record of the handshake, 43 bytes: its header, and of a hello of `announced` bytes its header, version and random.
std::string announcing(std::size_t announced) {
    std::string record{'\x16', '\x03', '\x01', '\x00', '\x26', '\x01'};
    record += static_cast<char>(announced >> 16 & 0xff);
    record += static_cast<char>(announced >> 8 & 0xff);
    record += static_cast<char>(announced & 0xff);
    record += "\x03\x03";
    return record + std::string(32, '\x2a');
}

/// Connects from `from` and sends the record: the connection, or -1.
int announce(std::uint16_t port, in_addr_t from, const std::string& record) {
    const int fd = connectTo(port, from);
    if (fd >= 0 && send(fd, record.data(), record.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(record.size())) {
        close(fd);
        return -1;
    }
    return fd;
}

/// Connects from `from` with a hello whose only key share the server does not speak, so that the server asks for it
/// again, and sends the first record of a second hello that announces the most the library takes: the connection, or
/// -1.
int announceRetried(SSL_CTX* retrying, std::uint16_t port, in_addr_t from) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(retrying), SSL_free);
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(ssl.get(), BIO_new(BIO_s_mem()), out);
    SSL_connect(ssl.get());
    char* hello = nullptr;
    const long bytes = BIO_get_mem_data(out, &hello);
    std::string record = announcing(AnnouncedBytes.back());
    // Of every record but the first hello's, the version is TLS 1.2's.
    record[2] = '\x03';
    const int fd = announce(port, from, std::string(hello, static_cast<std::size_t>(bytes)));
    std::array<char, 4096> retry{};
    if (fd >= 0 && (recv(fd, retry.data(), retry.size(), 0) <= 0 ||
                    send(fd, record.data(), record.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(record.size()))) {
        close(fd);
        return -1;
    }
    return fd;
}

/// Opens `AnnouncingCount` connections by `open`, which gives -1 for one that failed, leaves them for `Hold` and then
/// closes them: how many the server hung up on, or could not be opened.
int hungUpAfterHold(const std::function<int(int)>& open) {
    std::vector<int> opened;
    for (int i = 0; i < AnnouncingCount; ++i)
        opened.push_back(open(i));
    std::this_thread::sleep_for(Hold);
    const auto hungUpOn = std::ranges::count_if(opened, [](int fd) { return fd < 0 || hungUp(fd); });
    for (const int fd : opened)
        if (fd >= 0)
            close(fd);
    return static_cast<int>(hungUpOn);
}

} // namespace

void measureAnnouncedHandshakes(SSL_CTX* tls, const Market& market, const std::string& board) {
    std::vector<Part> parts;
    std::vector<int> hungUpOn;
    double churned = 0;
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);

        for (const int announced : AnnouncedBytes) {
            watch.Begin(fmt::format("{} announcing {} bytes", AnnouncingCount, announced));
            const std::string record = announcing(announced);
            hungUpOn.push_back(
                hungUpAfterHold([&](int i) { return announce(market.port, crowdAddress(100, i), record); }));
            std::this_thread::sleep_for(Settle);
        }

        watch.Begin(fmt::format("{} announcing {} bytes again", AnnouncingCount, AnnouncedBytes.back()));
        {
            const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> retrying(SSL_CTX_new(TLS_client_method()),
                                                                             SSL_CTX_free);
            SSL_CTX_set_min_proto_version(retrying.get(), TLS1_3_VERSION);
            SSL_CTX_set1_groups_list(retrying.get(), "P-384:X25519");
            hungUpOn.push_back(hungUpAfterHold(
                [&](int i) { return announceRetried(retrying.get(), market.port, crowdAddress(100, i)); }));
        }
        std::this_thread::sleep_for(Settle);

        watch.Begin(fmt::format("{} after a whole handshake", AnnouncingCount));
        {
            std::vector<std::unique_ptr<Link>> handshaken;
            for (int i = 0; i < AnnouncingCount; ++i)
                handshaken.push_back(std::make_unique<Link>(tls, market, crowdAddress(100, i)));
            std::this_thread::sleep_for(Hold);
            hungUpOn.push_back(
                static_cast<int>(std::ranges::count_if(handshaken, [](auto& link) { return !link->Open(); })));
        }
        std::this_thread::sleep_for(Settle);

        watch.Begin(fmt::format("churn beside {} outsize lines", ChurnOutsizeCount));
        {
            std::vector<std::unique_ptr<Link>> outsize;
            const std::string line = "GET /api1/R0103?pad=" + std::string(ChurnOutsizeLineBytes, 'x');
            for (int i = 0; i < ChurnOutsizeCount; ++i)
                outsize.emplace_back(std::make_unique<Link>(tls, market, crowdAddress(102, i)))->Send(line);
            const Turnover churn(
                ChurnThreads, ChurnKept, [&market, record = announcing(AnnouncedBytes.back())](int thread, int i) {
                    return announce(market.port, crowdAddress(104 + thread, i % (CrowdPerAddress * 200)), record);
                });
            std::this_thread::sleep_for(ChurnStand);
            churned = churn.PerSecond();
            hungUpOn.push_back(
                static_cast<int>(std::ranges::count_if(outsize, [](auto& link) { return !link->Open(); })));
        }

        watch.Begin("after all have gone");
        std::this_thread::sleep_for(Settle);
        parts = watch.Parts();
    }
    fmt::print("announced handshakes\n");
    printFloodParts(parts);
    fmt::print(
        "  hung up on: {} of {} announcing 200, 65,536 and 131,396 bytes, {} in a second hello, {} after a whole "
        "handshake; {} of {} outsize lines beside {:.0f} announcing connections a second\n\n",
        fmt::format("{}, {} and {}", hungUpOn[0], hungUpOn[1], hungUpOn[2]), AnnouncingCount, hungUpOn[3], hungUpOn[4],
        hungUpOn[5], ChurnOutsizeCount, churned);
}

} // namespace Crowd
