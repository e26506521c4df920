// The floods: requests that are cheap to write and were costly to read, of many header fields or many parameters; and
// requests refused at once, which cost the server their handshake alone.

#include "server/crowd/Steps.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

namespace Crowd {
namespace {

using namespace std::chrono_literals;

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

/// A board request with a header of empty fields that fills a request, ended or not.
std::string floodedHeader(const std::string& board, bool ended) {
    // After the 121 bytes of the request line and a host, a reader that keeps its fields was found to keep every one of
    // these, where after 104 bytes it kept none.
    std::string header = fmt::format("GET /{} HTTP/1.1\r\nHost: 127.0.0.1\r\n", board);
    for (int i = 0; i < FloodFields; ++i)
        header += "a:\r\n";
    return ended ? header + "\r\n" : header;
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

} // namespace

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

void measureHeaderFlood(SSL_CTX* tls, const Market& market, const std::string& board) {
    const Repeated flood =
        watchRepeaters(tls, market, board, fmt::format("{} addresses x {}", FloodAddresses, FloodPerAddress),
                       floodedHeader(board, true), 71, FloodAddresses, FloodPerAddress);
    printFlood(fmt::format("header flood: {} empty fields, ended, over and over", FloodFields), flood.parts);
    fmt::print("  sent {} times in {} s; replies by then: {}\n\n", flood.sent, FloodStand / 1s, flood.replies);
}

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

void measureRefusedFlood(SSL_CTX* tls, const Market& market, const std::string& board) {
    const Repeated flood =
        watchRepeaters(tls, market, board, fmt::format("{} addresses x {}", FloodAddresses, FloodPerAddress),
                       "GET /api1/R9999?ov=1&av=2 HTTP/1.1\r\n\r\n", 72, FloodAddresses, FloodPerAddress);
    printFlood("refused flood: a call that the server does not know, over and over", flood.parts);
    fmt::print("  sent {} times in {} s; replies: {}\n\n", flood.sent, FloodStand / 1s, flood.replies);
}

} // namespace Crowd
