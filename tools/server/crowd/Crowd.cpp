// Measures the market under a crowd on this machine's loopback: the server's resident memory, and how fast it
// answers a board request meanwhile. Starts a server of its own on a free port, in a fresh folder.

#include "engine/net/Url.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int SlowSenderCount = 300;
constexpr int IdleCount = 2000;
constexpr int OutsizeCount = 25;
/// Spread over addresses so that each stays well within what the server takes from one, which would refuse the rest.
constexpr int CrowdPerAddress = 20;
constexpr int UnreadCount = 120;
/// Of the home that the unread connections ask for, escaped as the game sends it: what one request line may carry.
constexpr std::size_t LargeHomeBytes = 4'000'000;
/// Small enough that a reply left unread stays with the server, as it would on a real network.
constexpr int UnreadWindowBytes = 4096;
/// More than the session tickets that follow a handshake.
constexpr int AfterHandshakeBytes = 1500;
constexpr int TurnoverThreads = 4;
/// By each thread: more than the server holds at once.
constexpr std::size_t TurnoverKept = 1000;
constexpr int SlowTries = 10;
constexpr std::array SlowSteps{50ms, 200ms};
/// All that the server takes from one address at once.
constexpr int VisitorCount = 64;
constexpr int VisitorThreads = 4;
/// A visitor that has had none of its reply by then asks again on a new connection.
constexpr auto VisitorPatience = 2s;
constexpr int HonestTries = 10;
constexpr auto HonestPace = 300ms;
constexpr auto HonestTarget = 1s;
/// Steady slow readers: one on each of three addresses reads the largest home the server takes, 4 KiB every 20 ms,
/// and a new one comes as soon as one has gone; beside them, honest visits of a home of about 1.16 MB, read at each
/// pace, one after another.
constexpr int SteadyReaderCount = 3;
constexpr std::size_t SteadyReadBytes = 4096;
constexpr auto SteadyReadPace = 20ms;
constexpr std::size_t HonestReplyBytes = 1'160'000;
constexpr int HonestVisitCount = 8;
constexpr std::array HonestPaces{250'000.0, 1'000'000.0};
/// The game's own time-out.
constexpr auto SlowClientTimeout = 15s;
/// Just under what one request may hold, so that only a bound over all connections can stop them.
constexpr std::size_t OutsizeLineBytes = 3900 * 1024;
/// How long each part of the crowd stands before the next one comes. All of it stays within the server's time-out.
constexpr auto Hold = 3s;
constexpr auto SlowSenderPace = 1s;
constexpr auto ProbePace = 50ms;
constexpr auto SamplePace = 10ms;
/// For the memory to settle once the crowd has gone.
constexpr auto Settle = 3s;

constexpr std::string_view Usage = R"(Usage: crowd [--steps NAME,NAME...] [SERVER]
Starts the market SERVER (the server beside this program) on a free loopback port and puts a crowd on it, from
many loopback addresses (127.0.1.0 and up): 300 slow senders, then 2,000 idle connections, then 25 request
lines of 3.9 MiB that never end. Prints the server's resident memory and the board request's median time in
each part, and the memory once all have gone. Then 120 connections ask for a home of 4 MB and never read, and
leave. Then, while 127.0.0.2 opens connections as fast as it can and keeps the newest 4,000, a client on
127.0.0.3 asks for the board with 50 ms, and then 200 ms, between its steps (connect, handshake, request), 10
times each. Then it uploads the costliest home that the server takes (a list of zeros that fills a request
line, else equipment with every field at its longest), and while 64 connections of 127.0.50.1 ask for it over
and over and never read, 127.0.0.3 asks for the board 10 times. Last, one connection on each of 127.0.60.1 to
127.0.60.3 reads a home of the fullest equipment, 4 KiB every 20 ms, and asks again once it has gone; beside
them, 127.0.0.4 visits a home of 1.16 MB 8 times, read at 250 KB/s, and 8 times more at 1 MB/s, and it prints
how many of those came whole. Then, while 127.0.0.1 asks for the board every 50 ms: 64 connections of 127.0.70.1
send a board request with 1,048,000 empty header fields and never end it; then 8 clients on each of 127.0.71.1 to
127.0.71.8 send it ended, over and over; last, a board request of 609,144 parameters is timed alone beside one of
a single parameter as long, and 16 clients on 127.0.80.1 to 127.0.80.8 send it over and over. Then the board
flood: three accounts of 127.0.90.1 with 15 slots each collect and list again as fast as they can, 127.0.90.2 lists
one advert, and it prints on how many of the boards that 127.0.90.3 looks at every 100 ms over 10 s that advert was.
--steps takes only the steps named, each in its place of this order: crowd, unread, turnover, costly, steady,
unended, headers, parameters, flood.
)";

struct Market {
    pid_t pid = 0;
    std::uint16_t port = 0;
    std::string fingerprint;
};

std::string start(const std::string& program, const std::filesystem::path& folder, Market& market) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe");
    market.pid = fork();
    if (market.pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        const std::string database = folder / "market.db", keys = folder / "keys";
        execl(program.c_str(), program.c_str(), "--port", "0", "--database", database.c_str(), "--keys", keys.c_str(),
              nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    return line;
}

/// "The market is open on 127.0.0.1 port 40123, fingerprint AB..."
void readBanner(const std::string& line, Market& market) {
    const auto port = line.find(" port "), print = line.find("fingerprint ");
    if (port == std::string::npos || print == std::string::npos)
        throw std::runtime_error("the server did not start: " + line);
    market.port = static_cast<std::uint16_t>(std::stoi(line.substr(port + 6)));
    market.fingerprint = line.substr(print + 12);
}

double residentMiB(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// 127.0.0.1 and the rest of the loopback network, in host order.
constexpr in_addr_t Home = INADDR_LOOPBACK;
constexpr in_addr_t loopback(int third, int fourth) {
    return (127U << 24) | (static_cast<in_addr_t>(third) << 8) | static_cast<in_addr_t>(fourth);
}
/// The `index`th member of a crowd whose part begins at 127.0.`third`.1.
in_addr_t crowdAddress(int third, int index) {
    const int address = index / CrowdPerAddress;
    return loopback(third + address / 250, 1 + address % 250);
}

/// `window`, when given, is the receive buffer's size.
int connectTo(std::uint16_t port, in_addr_t from = Home, int window = 0) {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd >= 0 && window > 0)
        setsockopt(socketFd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const sockaddr_in source{AF_INET, 0, {htonl(from)}, {}};
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (socketFd >= 0 && bind(socketFd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return socketFd;
    if (socketFd >= 0)
        close(socketFd);
    return -1;
}

/// Whether the server has hung up, without waiting.
bool hungUp(int socketFd) {
    pollfd poller{socketFd, POLLRDHUP, 0};
    return poll(&poller, 1, 0) == 1 && (poller.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

std::string fingerprintOf(SSL* ssl) {
    X509* certificate = SSL_get1_peer_certificate(ssl);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    std::string hex;
    if (certificate && X509_digest(certificate, EVP_sha1(), digest, &size))
        for (unsigned i = 0; i < size; ++i)
            hex += fmt::format("{:02X}", digest[i]);
    X509_free(certificate);
    return hex;
}

/// A TLS connection to the market, whose certificate is checked against the one the server announced.
class Link {
public:
    /// `patience`: how long a write or a read of it waits before it gives up; zero for as long as it takes.
    Link(SSL_CTX* tls, const Market& market, in_addr_t from = Home, int window = 0, std::chrono::seconds patience = 0s)
        : mFd(connectTo(market.port, from, window)), mSsl(SSL_new(tls)) {
        if (patience > 0s) {
            const timeval limit{patience.count(), 0};
            setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            setsockopt(mFd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        }
        SSL_set_fd(mSsl, mFd);
        mOpen = mFd >= 0 && SSL_connect(mSsl) == 1 && fingerprintOf(mSsl) == market.fingerprint;
    }
    Link(const Link&) = delete;
    ~Link() {
        SSL_free(mSsl);
        if (mFd >= 0)
            close(mFd);
    }

    bool Open() const { return mOpen && !hungUp(mFd); }
    /// Whether more has come than the handshake leaves behind: the reply has begun.
    bool ReplyBegun() const {
        int queued = 0;
        return ioctl(mFd, FIONREAD, &queued) == 0 && queued > AfterHandshakeBytes;
    }
    bool Send(std::string_view bytes) {
        mOpen = mOpen && SSL_write(mSsl, bytes.data(), static_cast<int>(bytes.size())) > 0;
        mGaveUp = !mOpen && (errno == EAGAIN || errno == EWOULDBLOCK);
        return mOpen;
    }
    /// Whether the last `Send` failed as its patience ran out, not as the server hung up.
    bool GaveUp() const { return mGaveUp; }
    /// The status line of the reply, or nothing.
    std::string Status() {
        std::string all;
        char chunk[16384];
        for (int got = 0; all.find("\r\n") == std::string::npos && (got = SSL_read(mSsl, chunk, sizeof chunk)) > 0;)
            all.append(chunk, got);
        return all.substr(0, all.find("\r\n"));
    }
    std::string ReadToEnd() {
        std::string all;
        char chunk[16384];
        for (int got = 0; (got = SSL_read(mSsl, chunk, sizeof chunk)) > 0;)
            all.append(chunk, got);
        return all;
    }

    /// No faster than `bytesPerSecond` on average, `piece` bytes at a time at most.
    std::string ReadAtPace(double bytesPerSecond, std::size_t piece) {
        std::string all;
        std::vector<char> chunk(piece);
        // From the first byte, so that the wait for the reply to begin is not made up for afterwards.
        std::optional<Clock::time_point> start;
        for (int got = 0; (got = SSL_read(mSsl, chunk.data(), static_cast<int>(piece))) > 0;) {
            start = start.value_or(Clock::now());
            all.append(chunk.data(), static_cast<std::size_t>(got));
            std::this_thread::sleep_until(
                *start + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(static_cast<double>(all.size()) / bytesPerSecond)));
        }
        return all;
    }

private:
    int mFd;
    SSL* mSsl;
    bool mOpen = false;
    bool mGaveUp = false;
};

std::string askFrom(SSL_CTX* tls, const Market& market, in_addr_t from, std::string_view target) {
    Link link(tls, market, from);
    link.Send(fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", target));
    return link.ReadToEnd();
}

std::string ask(SSL_CTX* tls, const Market& market, std::string_view target) {
    return askFrom(tls, market, Home, target);
}

std::string accessTokenOf(std::string_view reply) {
    const auto at = reply.find(R"("at":")");
    if (at == std::string::npos)
        throw std::runtime_error(fmt::format("no token in '{}'", reply));
    return std::string(reply.substr(at + 6, reply.find('"', at + 6) - at - 6));
}

/// An account registered from `from`, with its access token.
std::string accountOf(SSL_CTX* tls, const Market& market, in_addr_t from, std::string_view name) {
    return accessTokenOf(askFrom(tls, market, from, fmt::format("api1/R0001?ov=1&av=2&n={}", name)));
}

struct Part {
    std::string name;
    double peakMiB = 0;
    std::vector<double> boardMilliseconds;
    int boardFailures = 0;
    int hungUp = 0;
};

/// Threads that run until it goes: then all of them are told to stop at once, and joined. Declared after what they
/// use, so that it goes first.
class Crew {
public:
    Crew() = default;
    Crew(const Crew&) = delete;
    ~Crew() {
        mStop = true;
        for (auto& thread : mThreads)
            thread.join();
    }

    template <typename Work>
    void Add(Work work) {
        mThreads.emplace_back(std::move(work));
    }
    bool Stopped() const { return mStop; }

private:
    std::atomic<bool> mStop = false;
    std::vector<std::thread> mThreads;
};

/// Watches the server from threads of its own while the crowd comes and goes.
class Watch {
public:
    Watch(SSL_CTX* tls, const Market& market, std::string boardTarget) {
        mCrew.Add([this, &market] { sample(market.pid); });
        mCrew.Add([this, tls, &market, target = std::move(boardTarget)] { probe(tls, market, target); });
    }

    void Begin(std::string name) {
        const std::scoped_lock lock(mMutex);
        mParts.push_back({std::move(name)});
    }
    std::vector<Part> Parts() {
        const std::scoped_lock lock(mMutex);
        return mParts;
    }

private:
    void sample(pid_t pid) {
        while (!mCrew.Stopped()) {
            const double now = residentMiB(pid);
            {
                const std::scoped_lock lock(mMutex);
                if (!mParts.empty())
                    mParts.back().peakMiB = std::max(mParts.back().peakMiB, now);
            }
            std::this_thread::sleep_for(SamplePace);
        }
    }

    void probe(SSL_CTX* tls, const Market& market, const std::string& target) {
        while (!mCrew.Stopped()) {
            const auto start = Clock::now();
            const bool answered = ask(tls, market, target).find(R"({"r":"100")") != std::string::npos;
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            {
                const std::scoped_lock lock(mMutex);
                if (!mParts.empty() && answered)
                    mParts.back().boardMilliseconds.push_back(took.count());
                else if (!mParts.empty())
                    ++mParts.back().boardFailures;
            }
            std::this_thread::sleep_for(ProbePace);
        }
    }

    std::mutex mMutex;
    std::vector<Part> mParts;
    Crew mCrew;
};

/// Each sends a request line a byte at a time and never ends it, until told to stop.
class SlowCrowd {
public:
    SlowCrowd(SSL_CTX* tls, const Market& market) {
        mCrew.Add([this, tls, &market] { run(tls, market); });
    }

    int HungUp() const { return mHungUp; }

private:
    void run(SSL_CTX* tls, const Market& market) {
        std::vector<std::unique_ptr<Link>> links;
        for (int i = 0; i < SlowSenderCount; ++i)
            links.push_back(std::make_unique<Link>(tls, market, crowdAddress(1, i)));
        for (auto& link : links)
            link->Send("GET /api1/R0103?");
        while (!mCrew.Stopped()) {
            std::this_thread::sleep_for(SlowSenderPace);
            mHungUp = static_cast<int>(std::ranges::count_if(links, [](auto& link) { return !link->Send("x"); }));
        }
    }

    std::atomic<int> mHungUp = 0;
    Crew mCrew;
};

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

void raiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void printParts(std::string_view title, const std::vector<Part>& parts, pid_t pid) {
    const double rest = parts.front().peakMiB;
    fmt::print("{:<28} {:>9} {:>12} {:>8} {:>10}\n", title, "peak MiB", "board median", "failed", "hung up");
    for (const auto& part : parts)
        fmt::print("{:<28} {:>9.1f} {:>9.1f} ms {:>8} {:>10}\n", part.name, part.peakMiB,
                   median(part.boardMilliseconds), part.boardFailures, part.hungUp);
    const double now = residentMiB(pid);
    fmt::print("resident now {:.1f} MiB, {:+.1f} MiB from rest\n\n", now, now - rest);
}

/// The slow senders, the idle connections and the outsize lines.
void measureCrowd(SSL_CTX* tls, const Market& market, const std::string& board) {
    std::vector<Part> parts;
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);

        watch.Begin(fmt::format("{} slow senders", SlowSenderCount));
        std::optional<SlowCrowd> slow(std::in_place, tls, market);
        std::this_thread::sleep_for(Hold);

        watch.Begin(fmt::format("and {} idle connections", IdleCount));
        std::vector<int> idle;
        for (int i = 0; i < IdleCount; ++i)
            idle.push_back(connectTo(market.port, crowdAddress(10, i)));
        std::this_thread::sleep_for(Hold);

        watch.Begin(fmt::format("and {} outsize lines", OutsizeCount));
        std::vector<std::unique_ptr<Link>> outsize;
        const std::string line = "GET /api1/R0103?pad=" + std::string(OutsizeLineBytes, 'x');
        for (int i = 0; i < OutsizeCount; ++i)
            outsize.emplace_back(std::make_unique<Link>(tls, market, crowdAddress(30, i)))->Send(line);
        std::this_thread::sleep_for(Hold);

        const int idleHungUp =
            static_cast<int>(std::ranges::count_if(idle, [](int fd) { return fd < 0 || hungUp(fd); }));
        const int outsizeHungUp =
            static_cast<int>(std::ranges::count_if(outsize, [](auto& link) { return !link->Open(); }));
        const int slowHungUp = slow->HungUp();

        watch.Begin("after all have gone");
        slow.reset();
        for (const int fd : idle)
            if (fd >= 0)
                close(fd);
        outsize.clear();
        std::this_thread::sleep_for(Settle);
        parts = watch.Parts();
        parts[1].hungUp = slowHungUp;
        parts[2].hungUp = idleHungUp;
        parts[3].hungUp = outsizeHungUp;
    }
    printParts("crowd", parts, market.pid);
}

/// Placed addons, to `bytes` once escaped as the game sends them, on the cells of the home, a few to a cell as on the
/// layers of a real one.
std::string homeOf(std::size_t bytes) {
    using Engine::Url;
    std::string layout = Url::Escape(R"({"items":[)");
    for (int i = 0; layout.size() < bytes - 100; ++i)
        layout += Url::Escape(fmt::format(R"({}{{"tp":4,"id":{},"cn":1,"x":{},"y":{}}})", i ? "," : "", i % 300 + 1,
                                          i % 100, i / 100 % 100));
    return layout + Url::Escape("]}");
}
/// The profile upload, of a layout sent as it stands: a client that is not the game escapes only what it must.
std::string uploadTarget(const std::string& at, std::string_view layout) {
    return fmt::format("api1/R0010?ov=1&av=2&at={}&mf=9&fl=2&gd=0&gm=0&avt=1&ld={}", at, layout);
}

std::string visitTarget(const std::string& at, int home) {
    return fmt::format("api1/R0105?ov=1&av=2&at={}&si={}", at, home);
}
std::string visitRequest(const std::string& at, int home) {
    return fmt::format("GET /{} HTTP/1.1\r\n\r\n", visitTarget(at, home));
}

/// Connections that ask for a home of 4 MB and never read the reply.
void measureUnread(SSL_CTX* tls, const Market& market, const std::string& board, const std::string& at) {
    std::vector<Part> parts;
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);

        watch.Begin("a home of 4 MB uploaded");
        if (ask(tls, market, uploadTarget(at, homeOf(LargeHomeBytes))).find(R"({"r":"100")") == std::string::npos)
            throw std::runtime_error("the server did not take the large home");
        std::this_thread::sleep_for(Hold);

        watch.Begin(fmt::format("{} unread homes", UnreadCount));
        std::vector<std::unique_ptr<Link>> unread;
        const std::string visit = visitRequest(at, 1);
        for (int i = 0; i < UnreadCount; ++i)
            unread.emplace_back(std::make_unique<Link>(tls, market, loopback(40, 1 + i), UnreadWindowBytes))
                ->Send(visit);
        std::this_thread::sleep_for(Hold);
        const int hungUp = static_cast<int>(std::ranges::count_if(unread, [](auto& link) { return !link->Open(); }));

        watch.Begin("after they have gone");
        unread.clear();
        std::this_thread::sleep_for(Settle);
        parts = watch.Parts();
        parts[2].hungUp = hungUp;
    }
    printParts("unread homes", parts, market.pid);
}

/// Opens connections from 127.0.0.2 as fast as it can, and keeps the newest of them open, which would have the server
/// close its oldest connections to make room, until told to stop.
class Turnover {
public:
    explicit Turnover(const Market& market) {
        for (int i = 0; i < TurnoverThreads; ++i)
            mCrew.Add([this, &market] { run(market); });
    }

    double PerSecond() const {
        const std::chrono::duration<double> took = Clock::now() - mStart;
        return static_cast<double>(mTurned) / took.count();
    }

private:
    void run(const Market& market) {
        std::deque<int> open;
        while (!mCrew.Stopped()) {
            const int fd = connectTo(market.port, loopback(0, 2));
            if (fd < 0)
                continue;
            ++mTurned;
            // Hung up at once when its turn comes, so that no port waits out a time-out.
            const linger abort{1, 0};
            setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            open.push_back(fd);
            if (open.size() > TurnoverKept) {
                close(open.front());
                open.pop_front();
            }
        }
        for (const int fd : open)
            close(fd);
    }

    Clock::time_point mStart = Clock::now();
    std::atomic<long> mTurned = 0;
    Crew mCrew;
};

/// A board request from 127.0.0.3 with `step` between connecting, the handshake and the request, and the game's
/// time-out for each.
bool askSlowly(SSL_CTX* tls, const Market& market, const std::string& target, std::chrono::milliseconds step) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const timeval limit{std::chrono::duration_cast<std::chrono::seconds>(SlowClientTimeout).count(), 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const sockaddr_in source{AF_INET, 0, {htonl(loopback(0, 3))}, {}};
    const sockaddr_in address{AF_INET, htons(market.port), {htonl(INADDR_LOOPBACK)}, {}};
    bool answered = false;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        SSL* ssl = SSL_new(tls);
        SSL_set_fd(ssl, fd);
        std::this_thread::sleep_for(step);
        if (SSL_connect(ssl) == 1 && fingerprintOf(ssl) == market.fingerprint) {
            std::this_thread::sleep_for(step);
            const std::string request = fmt::format("GET /{} HTTP/1.1\r\n\r\n", target);
            std::string reply;
            char chunk[16384];
            if (SSL_write(ssl, request.data(), static_cast<int>(request.size())) > 0)
                for (int got = 0; (got = SSL_read(ssl, chunk, sizeof chunk)) > 0;)
                    reply.append(chunk, got);
            answered = reply.find(R"({"r":"100")") != std::string::npos;
        }
        SSL_free(ssl);
    }
    close(fd);
    return answered;
}

void measureTurnover(SSL_CTX* tls, const Market& market, const std::string& board) {
    Turnover turnover(market);
    std::this_thread::sleep_for(1s);
    for (const auto step : SlowSteps) {
        int answered = 0;
        double slowest = 0;
        for (int i = 0; i < SlowTries; ++i) {
            const auto start = Clock::now();
            answered += askSlowly(tls, market, board, step) ? 1 : 0;
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        fmt::print(
            "while 127.0.0.2 turns over {:.0f} connections a second: {} of {} board requests answered with {} ms "
            "per step, the slowest in {:.0f} ms\n",
            turnover.PerSecond(), answered, SlowTries, step.count(), slowest);
    }
}

/// The budget of one request line, head and parameters included; `MaxRequestBytes` of the listener.
constexpr std::size_t RequestLineBytes = (4 << 20) - 512;

/// One placed object with a list of zeros that fills a request line: a costly tree for a parser that builds one.
std::string zerosHome(const std::string& at) {
    const std::string head = uploadTarget(at, R"({"items":[{"tp":4,"id":1,"cn":1,"x":1,"y":1,"pv":[0)");
    std::string target = head;
    while (target.size() + 8 < RequestLineBytes)
        target += ",0";
    return target + "]}]}";
}

/// Equipment with every field at its longest, as many as fit in a request line: the largest home that the game's
/// fields and kinds allow.
std::string fullestEquipmentHome(const std::string& at) {
    std::string object =
        R"({"tp":5,"id":45,"cn":4611686018427387903,"x":99,"y":99,"lv":-2147483648,"blv":-2147483648,"sn":4,)"
        R"("so":[59,59,59,59],"pk":[16)";
    for (int i = 1; i < 17; ++i)
        object += ",16";
    object += R"(],"pv":[-9223372036854775808)";
    for (int i = 1; i < 17; ++i)
        object += ",-9223372036854775808";
    object += "]}";
    std::string target = uploadTarget(at, R"({"items":[)");
    for (int i = 0; target.size() + object.size() + 8 < RequestLineBytes; ++i) {
        std::string placed = object;
        placed.replace(placed.find(R"("x":99,"y":99)"), 13, fmt::format(R"("x":{},"y":{})", i % 100, i / 100 % 100));
        target += (i ? "," : "") + placed;
    }
    return target + "]}";
}

/// Ask for one home over and over from one address and never read: each connection asks again on a new connection
/// once its reply has begun, once the server has hung up on it, or after `VisitorPatience`.
class Visitors {
public:
    Visitors(SSL_CTX* tls, const Market& market, std::string visit) : mVisit(std::move(visit)) {
        for (int i = 0; i < VisitorThreads; ++i)
            mCrew.Add([this, tls, &market] { run(tls, market); });
    }

    long Asked() const { return mAsked; }
    long Begun() const { return mBegun; }

private:
    void run(SSL_CTX* tls, const Market& market) {
        std::vector<std::unique_ptr<Link>> links(VisitorCount / VisitorThreads);
        std::vector<Clock::time_point> asked(links.size());
        while (!mCrew.Stopped()) {
            for (std::size_t i = 0; i < links.size() && !mCrew.Stopped(); ++i) {
                const bool begun = links[i] && links[i]->ReplyBegun();
                if (links[i] && links[i]->Open() && !begun && Clock::now() - asked[i] < VisitorPatience)
                    continue;
                mBegun += begun ? 1 : 0;
                links[i].reset();
                links[i] = std::make_unique<Link>(tls, market, loopback(50, 1), UnreadWindowBytes);
                if (links[i]->Send(mVisit))
                    ++mAsked;
                asked[i] = Clock::now();
            }
            std::this_thread::sleep_for(5ms);
        }
    }

    std::string mVisit;
    std::atomic<long> mAsked = 0;
    std::atomic<long> mBegun = 0;
    Crew mCrew;
};

/// Uploads the costliest home that the server takes, then has one address ask for it over and over without reading,
/// while another asks for the board.
void measureCostlyHome(SSL_CTX* tls, const Market& market, const std::string& board, const std::string& at) {
    std::vector<Part> parts;
    std::vector<double> honest;
    int answered = 0;
    long asked = 0, begun = 0;
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);

        watch.Begin("the costliest home uploaded");
        bool taken = false;
        for (const auto& [name, target] : {std::pair{"a list of zeros", zerosHome(at)},
                                           std::pair{"the fullest equipment", fullestEquipmentHome(at)}}) {
            const auto start = Clock::now();
            const std::string reply = ask(tls, market, target);
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            const std::string body = reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4));
            fmt::print("a home of {} in {} bytes: '{}' in {:.0f} ms\n", name, target.size(), body.substr(0, 40),
                       took.count());
            if (reply.find(R"({"r":"100")") != std::string::npos) {
                taken = true;
                break;
            }
        }
        if (!taken)
            throw std::runtime_error("the server took no costly home");
        const std::string visit = visitRequest(at, 1);
        fmt::print("its visit replies with {} bytes\n", ask(tls, market, visitTarget(at, 1)).size());
        std::this_thread::sleep_for(Hold);

        watch.Begin(fmt::format("{} visitors of one address", VisitorCount));
        {
            Visitors visitors(tls, market, visit);
            std::this_thread::sleep_for(1s);
            for (int i = 0; i < HonestTries; ++i) {
                const auto start = Clock::now();
                const bool ok = askSlowly(tls, market, board, 0ms);
                honest.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                answered += ok ? 1 : 0;
                std::this_thread::sleep_for(HonestPace);
            }
            asked = visitors.Asked();
            begun = visitors.Begun();
        }

        watch.Begin("after they have gone");
        std::this_thread::sleep_for(Settle);
        parts = watch.Parts();
    }
    printParts("costly home", parts, market.pid);
    const auto within = std::ranges::count_if(honest, [](double ms) { return ms < HonestTarget / 1.0ms; });
    fmt::print("while {} connections of 127.0.50.1 asked {} times for it ({} replies begun), 127.0.0.3 had {} of {} "
               "board requests answered, {} within {} ms; median {:.1f} ms, the slowest {:.0f} ms\n\n",
               VisitorCount, asked, begun, answered, HonestTries, within, HonestTarget / 1ms, median(honest),
               *std::ranges::max_element(honest));
}

/// Whether the reply is a success that came whole, as long as its head says.
bool isWhole(const std::string& reply) {
    const auto length = reply.find("Content-Length: "), body = reply.find("\r\n\r\n");
    return length != std::string::npos && body != std::string::npos &&
           reply.compare(body + 4, 10, R"({"r":"100")") == 0 &&
           reply.size() - body - 4 == std::stoul(reply.substr(length + 16));
}

std::size_t bodySize(const std::string& reply) {
    const auto body = reply.find("\r\n\r\n");
    return body == std::string::npos ? 0 : reply.size() - body - 4;
}

/// A player of its own with the home given, or none if the server refused the home; and the id under which it is
/// visited, the first from `firstId` that is not yet taken before it registered, as they are given in turn.
struct Owner {
    std::string at;
    int id = 0;
};
Owner ownerOf(SSL_CTX* tls, const Market& market, std::string_view name,
              const std::function<std::string(const std::string& at)>& uploadOf, int firstId) {
    Owner owner{accountOf(tls, market, Home, name)};
    if (ask(tls, market, uploadOf(owner.at)).find(R"({"r":"100")") == std::string::npos)
        return {};
    for (int id = firstId;; ++id)
        if (ask(tls, market, visitTarget(owner.at, id)).find(R"({"r":"100")") == std::string::npos)
            return owner.id = id - 1, owner;
}

/// On each of its addresses, one connection reads the home at the steady readers' pace, and the next one comes as
/// soon as it has gone, until told to stop.
class SteadyReaders {
public:
    SteadyReaders(SSL_CTX* tls, const Market& market, std::string request) : mRequest(std::move(request)) {
        for (int i = 0; i < SteadyReaderCount; ++i)
            mCrew.Add([this, tls, &market, i] { run(tls, market, loopback(60, 1 + i)); });
    }

    int Whole() const { return mWhole; }
    int Cut() const { return mCut; }

private:
    void run(SSL_CTX* tls, const Market& market, in_addr_t from) {
        const double pace = SteadyReadBytes / std::chrono::duration<double>(SteadyReadPace).count();
        while (!mCrew.Stopped()) {
            Link link(tls, market, from, UnreadWindowBytes);
            link.Send(mRequest);
            const std::string reply = link.ReadAtPace(pace, SteadyReadBytes);
            if (mCrew.Stopped())
                break;
            ++(isWhole(reply) ? mWhole : mCut);
        }
    }

    std::string mRequest;
    std::atomic<int> mWhole = 0;
    std::atomic<int> mCut = 0;
    Crew mCrew;
};

/// Honest visits from 127.0.0.4, one after another, beside the steady readers.
void measureSteadyReaders(SSL_CTX* tls, const Market& market) {
    // The caller has registered before.
    const Owner largest = ownerOf(tls, market, "steady", fullestEquipmentHome, 2);
    if (largest.id == 0)
        throw std::runtime_error("the server took no home for the steady readers");
    const std::size_t largestReply = bodySize(ask(tls, market, visitTarget(largest.at, largest.id)));
    // A visit's reply is about half its layout escaped; the honest home is found in a few steps.
    Owner honest{.id = largest.id};
    std::size_t escaped = 2 * HonestReplyBytes;
    std::size_t honestReply = 0;
    for (int tries = 0; tries < 6; ++tries) {
        const auto uploadOf = [escaped](const std::string& at) { return uploadTarget(at, homeOf(escaped)); };
        honest = ownerOf(tls, market, fmt::format("honest{}", tries), uploadOf, honest.id + 1);
        honestReply = bodySize(ask(tls, market, visitTarget(honest.at, honest.id)));
        if (honest.id == 0)
            throw std::runtime_error("the server took no home for the honest visits");
        if (std::abs(static_cast<double>(honestReply) / HonestReplyBytes - 1) < 0.01)
            break;
        escaped = static_cast<std::size_t>(static_cast<double>(escaped) * HonestReplyBytes / honestReply);
    }
    fmt::print("steady readers: {} on as many addresses read a home of {:.2f} MB (the fullest equipment), {} KiB every "
               "{} ms\n",
               SteadyReaderCount, largestReply / 1e6, SteadyReadBytes / 1024, SteadyReadPace.count());
    for (const double pace : HonestPaces) {
        SteadyReaders readers(tls, market, visitRequest(honest.at, largest.id));
        std::this_thread::sleep_for(1s);
        int whole = 0;
        double slowest = 0;
        for (int i = 0; i < HonestVisitCount; ++i) {
            const auto start = Clock::now();
            Link link(tls, market, loopback(0, 4), UnreadWindowBytes);
            link.Send(visitRequest(honest.at, honest.id));
            whole += isWhole(link.ReadAtPace(pace, 16 << 10)) ? 1 : 0;
            slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
        }
        fmt::print("  honest visits of {:.2f} MB read at {:.0f} KB/s: {} of {} whole, the slowest in {:.1f} s; "
                   "meanwhile {} steady reads whole and {} cut\n",
                   honestReply / 1e6, pace / 1000, whole, HonestVisitCount, slowest, readers.Whole(), readers.Cut());
    }
}

/// The board flood: the accounts of one address collect and list again as fast as they can, each in as many slots
/// as a stall has, while another address lists one honest advert and a third looks at the board.
constexpr int FloodAccounts = 3;
constexpr int FloodSlots = 15;
constexpr auto FloodStart = 1s;
constexpr auto FloodWatch = 10s;
constexpr auto FloodLookPace = 100ms;
constexpr in_addr_t FloodAddress = loopback(90, 1);
constexpr in_addr_t HonestAddress = loopback(90, 2);
constexpr in_addr_t LookerAddress = loopback(90, 3);

std::string listingTarget(const std::string& at, int slot) {
    return fmt::format("api1/R0100?ov=1&av=2&at={}&bi={}&it=3&id=1&p=40&n=3", at, slot);
}

/// Each account, on a thread of its own, collects each slot and lists in it again, until told to stop.
class Flood {
public:
    Flood(SSL_CTX* tls, const Market& market) {
        std::vector<std::string> accounts;
        for (int i = 0; i < FloodAccounts; ++i) {
            accounts.push_back(accountOf(tls, market, FloodAddress, "flood"));
            for (int slots = 3; slots < FloodSlots; ++slots)
                askFrom(tls, market, FloodAddress, fmt::format("api1/R0011?ov=1&av=2&at={}", accounts.back()));
        }
        mStart = Clock::now();
        for (const std::string& at : accounts)
            mCrew.Add([this, tls, &market, at] { run(tls, market, at); });
    }

    double PerSecond() const {
        const std::chrono::duration<double> took = Clock::now() - mStart;
        return static_cast<double>(mListed) / took.count();
    }

private:
    void run(SSL_CTX* tls, const Market& market, const std::string& at) {
        while (!mCrew.Stopped())
            for (int slot = 0; slot < FloodSlots && !mCrew.Stopped(); ++slot) {
                askFrom(tls, market, FloodAddress, fmt::format("api1/R0101?ov=1&av=2&at={}&bi={}", at, slot));
                if (askFrom(tls, market, FloodAddress, listingTarget(at, slot)).find(R"({"r":"100")") !=
                    std::string::npos)
                    ++mListed;
            }
    }

    Clock::time_point mStart;
    std::atomic<long> mListed = 0;
    Crew mCrew;
};

void measureBoardFlood(SSL_CTX* tls, const Market& market) {
    const std::string looker = accountOf(tls, market, LookerAddress, "looker");
    const std::string honest = accountOf(tls, market, HonestAddress, "honest");
    const std::string board = fmt::format("api1/R0103?ov=1&av=2&at={}", looker);
    Flood flood(tls, market);
    std::this_thread::sleep_for(FloodStart);
    if (askFrom(tls, market, HonestAddress, listingTarget(honest, 0)).find(R"({"r":"100")") == std::string::npos)
        throw std::runtime_error("the server did not take the honest advert");
    const auto listed = Clock::now();
    int looked = 0, shown = 0;
    std::optional<double> gone;
    std::vector<double> took;
    while (Clock::now() - listed < FloodWatch) {
        const auto start = Clock::now();
        const std::string reply = askFrom(tls, market, LookerAddress, board);
        took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++looked;
        if (reply.find(R"("sn":"honest")") != std::string::npos)
            ++shown;
        else if (!gone)
            gone = std::chrono::duration<double>(start - listed).count();
        std::this_thread::sleep_until(start + FloodLookPace);
    }
    fmt::print("while {} accounts of 127.0.90.1 listed again {:.0f} times a second, the honest advert of 127.0.90.2 "
               "was on {} of {} boards looked at from 127.0.90.3 over {} s, {}; board median {:.1f} ms, the slowest "
               "{:.0f} ms\n\n",
               FloodAccounts, flood.PerSecond(), shown, looked, FloodWatch / 1s,
               gone ? fmt::format("first missing {:.2f} s after it was listed", *gone) : std::string("on every one"),
               median(took), *std::ranges::max_element(took));
}

/// Header floods and parameter floods: the crowd sends requests that are cheap to write and were costly to read.
constexpr int FloodFields = 1'048'000;
/// Of one address, all that the server takes from it at once; and of eight addresses, eight each.
constexpr int UnendedCount = 64;
constexpr int FloodAddresses = 8;
constexpr int FloodPerAddress = 8;
/// The parameters of a request line of about 4 MB, each a name of its own.
constexpr int FloodParameters = 609'144;
constexpr int ParameterClients = 16;
constexpr int ParameterAddresses = 8;
constexpr int LoneTries = 5;
/// How long each flood stands; and how long a client of it waits on a write or a read, longer than the server's
/// deadline for a request, so that a server that reads slowly is given all of it.
constexpr auto FloodStand = 6s;
constexpr auto FloodPatience = 25s;

/// Replies by their status line, "none" for a connection that ended without one.
class Statuses {
public:
    void Count(const std::string& status) {
        const std::scoped_lock lock(mMutex);
        ++mCounts[status.empty() ? "none" : status.substr(status.find(' ') + 1)];
    }
    std::string Text() {
        const std::scoped_lock lock(mMutex);
        std::string text;
        for (const auto& [status, count] : mCounts)
            text += fmt::format("{}{} \"{}\"", text.empty() ? "" : ", ", count, status);
        return text.empty() ? "none" : text;
    }

private:
    std::mutex mMutex;
    std::map<std::string, int> mCounts;
};

/// Sends `request` over and over from each address, `perAddress` clients to an address, each on a new connection
/// once the last has had its reply or given up, until told to stop.
class Repeaters {
public:
    Repeaters(SSL_CTX* tls, const Market& market, std::string request, int third, int addresses, int perAddress)
        : mRequest(std::move(request)) {
        for (int i = 0; i < addresses * perAddress; ++i)
            mCrew.Add([this, tls, &market, from = loopback(third, 1 + i / perAddress)] {
                while (!mCrew.Stopped()) {
                    Link link(tls, market, from, 0, FloodPatience);
                    link.Send(mRequest);
                    ++mSent;
                    mStatuses.Count(link.Status());
                }
            });
    }

    long Sent() const { return mSent; }
    std::string Replies() { return mStatuses.Text(); }

private:
    std::string mRequest;
    std::atomic<long> mSent = 0;
    Statuses mStatuses;
    Crew mCrew;
};

/// The board's figures of a part: answered, median and slowest.
std::string boardsOf(const Part& part) {
    const auto& times = part.boardMilliseconds;
    return fmt::format("boards {} of {} answered, median {:.1f} ms, the slowest {:.0f} ms", times.size(),
                       times.size() + static_cast<std::size_t>(part.boardFailures), median(times),
                       times.empty() ? 0.0 : *std::ranges::max_element(times));
}

/// A board request with a header of empty fields that fills a request, ended or not.
std::string floodedHeader(const std::string& board, bool ended) {
    // After the 121 bytes of the request line and a host, a reader that keeps its fields was found to keep every one of
    // these, where after 104 bytes it kept none.
    std::string header = fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n", board);
    for (int i = 0; i < FloodFields; ++i)
        header += "a:\r\n";
    return ended ? header + "\r\n" : header;
}

void printFloodParts(const std::vector<Part>& parts) {
    for (const auto& part : parts)
        fmt::print("  {:<36} peak {:7.1f} MiB; {}\n", part.name, part.peakMiB, boardsOf(part));
}

void printFlood(std::string_view title, const std::vector<Part>& parts) {
    fmt::print("{}\n", title);
    printFloodParts(parts);
}

/// What `Repeaters` did, and the board's figures at rest, while they sent and after they had gone.
struct Repeated {
    std::vector<Part> parts;
    long sent = 0;
    std::string replies;
};

/// Watches the server while `Repeaters` of these arguments send `request` for `FloodStand`, under `name`.
Repeated watchRepeaters(SSL_CTX* tls, const Market& market, const std::string& board, std::string name,
                        std::string request, int third, int addresses, int perAddress) {
    Repeated repeated;
    Watch watch(tls, market, board);
    watch.Begin("at rest");
    std::this_thread::sleep_for(Hold);

    watch.Begin(std::move(name));
    {
        Repeaters repeaters(tls, market, std::move(request), third, addresses, perAddress);
        std::this_thread::sleep_for(FloodStand);
        repeated.sent = repeaters.Sent();
        repeated.replies = repeaters.Replies();
    }

    watch.Begin("after they have gone");
    std::this_thread::sleep_for(Settle);
    repeated.parts = watch.Parts();
    return repeated;
}

/// 64 connections of one address each send a header of empty fields that fills a request, and never end it.
void measureUnendedHeaders(SSL_CTX* tls, const Market& market, const std::string& board) {
    const std::string header = floodedHeader(board, false);
    std::vector<Part> parts;
    int whole = 0, gaveUp = 0, hungUpOn = 0;
    {
        Watch watch(tls, market, board);
        watch.Begin("at rest");
        std::this_thread::sleep_for(Hold);

        watch.Begin(fmt::format("{} of one address", UnendedCount));
        {
            std::vector<std::unique_ptr<Link>> unended(UnendedCount);
            std::vector<char> sent(UnendedCount);
            std::vector<std::thread> senders;
            for (int i = 0; i < UnendedCount; ++i)
                senders.emplace_back([&, i] {
                    unended[i] = std::make_unique<Link>(tls, market, loopback(70, 1), 0, FloodPatience);
                    sent[i] = unended[i]->Send(header);
                });
            for (auto& sender : senders)
                sender.join();
            std::this_thread::sleep_for(FloodStand);
            for (int i = 0; i < UnendedCount; ++i) {
                whole += sent[i];
                gaveUp += unended[i]->GaveUp();
                hungUpOn += sent[i] && !unended[i]->Open();
            }
        }

        watch.Begin("after they have gone");
        std::this_thread::sleep_for(Settle);
        parts = watch.Parts();
    }
    printFlood(fmt::format("unended headers: {} empty fields in {} bytes, never ended", FloodFields, header.size()),
               parts);
    fmt::print(
        "  {} went out whole ({} of them hung up on within {} s of the last), {} were cut off on their way and {} "
        "given up after {} s\n\n",
        whole, hungUpOn, FloodStand / 1s, UnendedCount - whole - gaveUp, gaveUp, FloodPatience / 1s);
}

/// Eight addresses send such requests, ended, eight clients each, over and over.
void measureHeaderFlood(SSL_CTX* tls, const Market& market, const std::string& board) {
    const Repeated flood =
        watchRepeaters(tls, market, board, fmt::format("{} addresses x {}", FloodAddresses, FloodPerAddress),
                       floodedHeader(board, true), 71, FloodAddresses, FloodPerAddress);
    printFlood(fmt::format("header flood: {} empty fields, ended, over and over", FloodFields), flood.parts);
    fmt::print("  sent {} times in {} s; replies by then: {}\n\n", flood.sent, FloodStand / 1s, flood.replies);
}

/// Of each request: from its first byte to its reply's status line, on a connection made beforehand.
std::vector<double> loneTimes(SSL_CTX* tls, const Market& market, const std::string& request) {
    std::vector<double> times;
    for (int i = 0; i < LoneTries; ++i) {
        Link link(tls, market, loopback(0, 5), 0, FloodPatience);
        const auto start = Clock::now();
        link.Send(request);
        link.Status();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times;
}

/// A board request of 609,144 parameters, each a name of its own and none that the board takes, alone and beside one of
/// a single 4 MB parameter; then 16 clients on 8 addresses send it over and over.
void measureParameterFlood(SSL_CTX* tls, const Market& market, const std::string& board) {
    constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string target = board;
    for (int i = 0, named = 0; named < FloodParameters; ++i) {
        std::string name;
        for (int rest = i; name += Digits[rest % Digits.size()], rest /= Digits.size(), rest > 0;)
            ;
        if (name == "ov" || name == "av" || name == "at")
            continue;
        target += fmt::format("&{}=1", name);
        ++named;
    }
    if (target.size() > RequestLineBytes)
        throw std::runtime_error("the parameters do not fit in a request line");
    const std::string many = fmt::format("GET /{} HTTP/1.1\r\n\r\n", target);
    const std::string one =
        fmt::format("GET /api1/R0001?ov=1&av=2&n={} HTTP/1.1\r\n\r\n", std::string(target.size() - 27, 'n'));
    fmt::print("parameter flood: a board request of {} parameters in {} bytes\n", FloodParameters, target.size());
    for (const auto& [name, request] : {std::pair{"of them", &many}, std::pair{"of one parameter", &one}}) {
        const auto times = loneTimes(tls, market, *request);
        Link link(tls, market, loopback(0, 5), 0, FloodPatience);
        link.Send(*request);
        fmt::print("  alone, a request {}: \"{}\", {:.0f} to {:.0f} ms, median {:.0f}\n", name, link.Status(),
                   times.front(), times.back(), median(times));
    }
    const Repeated flood = watchRepeaters(
        tls, market, board, fmt::format("{} clients on {} addresses", ParameterClients, ParameterAddresses), many, 80,
        ParameterAddresses, ParameterClients / ParameterAddresses);
    printFloodParts(flood.parts);
    fmt::print("  they sent it {} times; replies: {}\n\n", flood.sent, flood.replies);
}

/// The names separated by commas.
std::vector<std::string_view> namesIn(std::string_view names) {
    std::vector<std::string_view> all;
    for (std::size_t from = 0; from <= names.size();) {
        const std::size_t end = std::min(names.find(',', from), names.size());
        all.push_back(names.substr(from, end - from));
        from = end + 1;
    }
    return all;
}

/// What every step is given: the crowd's own player, and its board request.
struct Stage {
    SSL_CTX* tls;
    const Market& market;
    const std::string& at;
    const std::string& board;
};

struct Step {
    std::string_view name;
    void (*run)(const Stage&);
};

constexpr std::array Steps{
    Step{"crowd", [](const Stage& s) { measureCrowd(s.tls, s.market, s.board); }},
    Step{"unread", [](const Stage& s) { measureUnread(s.tls, s.market, s.board, s.at); }},
    Step{"turnover", [](const Stage& s) { measureTurnover(s.tls, s.market, s.board); }},
    Step{"costly", [](const Stage& s) { measureCostlyHome(s.tls, s.market, s.board, s.at); }},
    Step{"steady", [](const Stage& s) { measureSteadyReaders(s.tls, s.market); }},
    Step{"unended", [](const Stage& s) { measureUnendedHeaders(s.tls, s.market, s.board); }},
    Step{"headers", [](const Stage& s) { measureHeaderFlood(s.tls, s.market, s.board); }},
    Step{"parameters", [](const Stage& s) { measureParameterFlood(s.tls, s.market, s.board); }},
    Step{"flood", [](const Stage& s) { measureBoardFlood(s.tls, s.market); }},
};

/// `chosen`: the names of the steps to take, separated by commas; empty for all of them.
void measure(const Market& market, std::string_view chosen) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::string at = accountOf(tls.get(), market, Home, "crowd");
    const std::string board = fmt::format("api1/R0103?ov=1&av=2&at={}", at);
    for (const Step& step : Steps)
        if (chosen.empty() || std::ranges::count(namesIn(chosen), step.name) > 0)
            step.run({tls.get(), market, at, board});
}

std::string besideThisProgram(std::string_view name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

} // namespace

int main(int count, char** words) {
    std::vector<std::string_view> given(words + 1, words + count);
    std::string_view chosen;
    if (given.size() >= 2 && given[0] == "--steps") {
        chosen = given[1];
        given.erase(given.begin(), given.begin() + 2);
    }
    const bool known = chosen.empty() || std::ranges::all_of(namesIn(chosen), [](std::string_view name) {
                           return std::ranges::find(Steps, name, &Step::name) != Steps.end();
                       });
    if (given.size() > 1 || (given.size() == 1 && given[0].starts_with("-")) || !known) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    raiseDescriptorLimit();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("crowd-{}", getpid());
    std::filesystem::create_directories(folder);
    Market market;
    int status = EXIT_SUCCESS;
    try {
        readBanner(start(given.empty() ? besideThisProgram("server") : std::string(given[0]), folder, market), market);
        measure(market, chosen);
    } catch (const std::exception& error) {
        fmt::print(stderr, "crowd: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    if (market.pid > 0) {
        kill(market.pid, SIGTERM);
        waitpid(market.pid, nullptr, 0);
    }
    std::filesystem::remove_all(folder);
    return status;
}
