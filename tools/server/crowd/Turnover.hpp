#pragma once

#include "server/crowd/Client.hpp"
#include "server/crowd/Crew.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <functional>

namespace Crowd {

/// Opens connections on `threads` threads as fast as it can, each keeping the newest `kept` of its own open, which
/// would have the server close its oldest connections to make room, until told to stop. `open(thread, i)` opens the
/// i-th connection of a thread: the connection, or -1.
class Turnover {
public:
    using Opener = std::function<int(int thread, int i)>;

    Turnover(int threads, std::size_t kept, Opener open) : mOpen(std::move(open)) {
        for (int thread = 0; thread < threads; ++thread)
            mCrew.Add([this, thread, kept] { run(thread, kept); });
    }

    double PerSecond() const {
        const std::chrono::duration<double> took = Clock::now() - mStart;
        return static_cast<double>(mOpened) / took.count();
    }

private:
    void run(int thread, std::size_t kept) {
        std::deque<int> open;
        for (int i = 0; !mCrew.Stopped(); ++i) {
            const int fd = mOpen(thread, i);
            if (fd < 0)
                continue;
            ++mOpened;
            // Hung up at once when its turn comes, so that no port waits out a time-out.
            const linger abort{1, 0};
            setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            open.push_back(fd);
            if (open.size() > kept) {
                close(open.front());
                open.pop_front();
            }
        }
        for (const int fd : open)
            close(fd);
    }

    Opener mOpen;
    Clock::time_point mStart = Clock::now();
    std::atomic<long> mOpened = 0;
    Crew mCrew;
};

} // namespace Crowd
