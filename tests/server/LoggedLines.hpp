#pragma once

#include "engine/base/Debug.hpp"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace Deepcall::Testing {

/// What is logged from its construction to its end, a line each.
class LoggedLines {
public:
    LoggedLines()
        : mOuter(Engine::Debug::SetSink([this](Engine::Debug::Level, std::string_view line) {
              const std::lock_guard lock(mMutex);
              mLines += std::string(line) + "\n";
          })) {}
    LoggedLines(const LoggedLines&) = delete;
    ~LoggedLines() { Engine::Debug::SetSink(mOuter); }

    std::string Text() {
        const std::lock_guard lock(mMutex);
        return mLines;
    }

    /// Waits up to `patience` for `count` lines that hold `part`, and tells whether they came.
    bool AwaitLines(std::string_view part, int count, std::chrono::milliseconds patience = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + patience;
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (Count(part) >= count)
                return true;
            if (std::chrono::steady_clock::now() > end)
                return false;
        }
    }

    int Count(std::string_view part) {
        const std::string text = Text();
        int found = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++found;
        return found;
    }

private:
    std::mutex mMutex;
    std::string mLines;
    Engine::Debug::Sink mOuter;
};

} // namespace Deepcall::Testing
