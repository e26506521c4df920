#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace Crowd {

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

} // namespace Crowd
