#pragma once

#include "server/crowd/Client.hpp"
#include "server/crowd/Crew.hpp"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Crowd {

/// How long each part of the crowd stands before the next one comes. All of it stays within the server's time-out.
constexpr auto Hold = std::chrono::seconds(3);
/// For the memory to settle once the crowd has gone.
constexpr auto Settle = std::chrono::seconds(3);
constexpr auto ProbePace = std::chrono::milliseconds(50);
constexpr auto SamplePace = std::chrono::milliseconds(10);

double residentMiB(pid_t pid);
double median(std::vector<double> values);

struct Part {
    std::string name;
    double peakMiB = 0;
    std::vector<double> boardMilliseconds;
    int boardFailures = 0;
    int hungUp = 0;
};

/// Watches the server from threads of its own while the crowd comes and goes. It asks for the board as the game does,
/// in the game's own key exchanges, which the crowd does not have to speak.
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
            const bool answered = askAsTheGame(tls, market, target).find(R"({"r":"100")") != std::string::npos;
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

void printParts(std::string_view title, const std::vector<Part>& parts, pid_t pid);
/// The board's figures of a part: answered, median and slowest.
std::string boardsOf(const Part& part);
void printFloodParts(const std::vector<Part>& parts);
void printFlood(std::string_view title, const std::vector<Part>& parts);

} // namespace Crowd
