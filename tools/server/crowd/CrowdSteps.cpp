// The crowds: slow senders, idle connections and outsize lines, then connections turned over as fast as they come.

#include "server/crowd/Steps.hpp"
#include "server/crowd/Turnover.hpp"
#include "server/crowd/Watch.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

namespace Crowd {
namespace {

using namespace std::chrono_literals;

constexpr int SlowSenderCount = 300;
constexpr int IdleCount = 2000;
constexpr int OutsizeCount = 25;
constexpr int TurnoverThreads = 4;
/// By each thread: more than the server holds at once.
constexpr std::size_t TurnoverKept = 1000;
constexpr int SlowTries = 10;
constexpr std::array SlowSteps{50ms, 200ms};
/// Just under what one request may hold, so that only a bound over all connections can stop them.
constexpr std::size_t OutsizeLineBytes = 3900 * 1024;
constexpr auto SlowSenderPace = 1s;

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

} // namespace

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

void measureTurnover(SSL_CTX* tls, const Market& market, const std::string& board) {
    // Connections from 127.0.0.2, turned over as fast as they come.
    const Turnover turnover(TurnoverThreads, TurnoverKept,
                            [&market](int, int) { return connectTo(market.port, loopback(0, 2)); });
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

} // namespace Crowd
