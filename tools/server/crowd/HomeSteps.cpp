// The homes: large replies left unread, the costliest home visited over and over, and steady slow readers beside
// honest visits.

#include "server/crowd/Homes.hpp"
#include "server/crowd/Steps.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Crowd {
namespace {

using namespace std::chrono_literals;

constexpr int UnreadCount = 120;
/// Of the home that the unread connections ask for, escaped as the game sends it: what one request line may carry.
constexpr std::size_t LargeHomeBytes = 4'000'000;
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

} // namespace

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

} // namespace Crowd
