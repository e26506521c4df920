// The board beside one address relisting as fast as it can.

#include "server/crowd/Steps.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Crowd {
namespace {

using namespace std::chrono_literals;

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

} // namespace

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

} // namespace Crowd
