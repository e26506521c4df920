#pragma once

#include "engine/base/Callback.hpp"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class AudioOutput;

/// Everything that a run takes from outside, so that the same settings and input give the same run.
struct RuntimeSettings {
    std::string assetFolder;
    /// Where the save lies.
    std::string dataFolder;
    std::uint64_t seed = 1;
    float step = 1.0f / 60;
    /// Local unix seconds.
    std::function<std::int64_t()> wallClock = [] { return std::int64_t{0}; };
    /// Unix seconds in UTC, which summer time does not move.
    std::function<std::int64_t()> utcClock = [] { return std::int64_t{0}; };
    /// Seconds on a clock that nothing sets, which no step of the wall clock moves.
    std::function<double()> steadyClock = [] { return 0.0; };
    /// None for silence. It outlives the runtime.
    AudioOutput* audio = nullptr;
};

/// One running game, from an empty scene to its end. It needs no window. One exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();

    /// One frame: input, pointer events, queued calls, contacts, updates, tweens, late updates, destruction.
    void Step();

    /// Runs `action` early in the next frame. Safe from any thread.
    void NextFrame(Action action);

    const RuntimeSettings& Settings() const { return mSettings; }
    const std::string& DataFolder() const { return mSettings.dataFolder; }
    std::int64_t FrameCount() const { return mFrameCount; }

private:
    void runQueued();

    RuntimeSettings mSettings;
    std::int64_t mFrameCount = 0;
    std::mutex mQueueMutex;
    std::vector<Action> mQueue;
};

} // namespace Engine
