/*
 * Runs one game frame by frame and answers time queries from its settings and frame count. `Step`
 * fixes the order in which input, queued calls, physics, components and tweens take their turn,
 * and other code relies on that order. Calls from other threads enter through a locked queue.
 */
#include "engine/scene/Runtime.hpp"

#include "engine/base/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Contacts.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Time.hpp"
#include "engine/tween/TweenPlayer.hpp"
#include "engine/ui/PointerRouter.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {
namespace {

constinit Runtime* sCurrent = nullptr;

/// Left to itself the C library returns a floor's meshes to the system, so that the next floor faults every page in
/// anew, and yet keeps the far larger buffers that sheets are decoded in once. This asks for the opposite.
void tuneAllocator() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1024 * 1024;
    // Blocks from 1 MiB up normally get their own mapping, returned when freed; smaller ones stay
    // in the heap, trimmed once over 32 MiB lie free at its top.
    mallopt(M_MMAP_THRESHOLD, Megabyte);
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
#endif
}

} // namespace

Runtime::Runtime(RuntimeSettings settings) : mSettings(std::move(settings)) {
    Check(sCurrent == nullptr, "started a second game beside a running one");
    sCurrent = this;
    tuneAllocator();
    Random::Seed(mSettings.seed);
}

Runtime::~Runtime() {
    // Objects go before the per-game instances they may use, and `sCurrent` is reset last so that
    // clean-ups can still reach the runtime.
    Scene::Current().Clear();
    EndGame();
    sCurrent = nullptr;
}

Runtime& Runtime::Current() {
    Check(sCurrent != nullptr, "no game is running");
    return *sCurrent;
}

void Runtime::Step() {
    Scene& scene = Scene::Current();
    // Counted first, so the first frame already reads as 1 and `Time::Now` as one step.
    ++mFrameCount;
    scene.RunStarts();
    Input::Current().BeginFrame();
    PerGame<PointerRouter>().Route(Input::Current());
    runQueued();
    PerGame<Contacts>().Step();
    scene.RunUpdates();
    PerGame<TweenPlayer>().Advance(mSettings.step);
    scene.RunLateUpdates();
    // Catches components that began running during the updates, tweens or late updates, so they
    // start in this frame.
    scene.RunStarts();
    scene.RemoveDestroyed();
}

void Runtime::NextFrame(Action action) {
    const std::scoped_lock lock(mQueueMutex);
    mQueue.push_back(std::move(action));
}

void Runtime::runQueued() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock(mQueueMutex);
        // Swapped out under the lock but run without it: an action may call `NextFrame` without
        // deadlock, and its call waits for the next frame.
        due.swap(mQueue);
    }
    for (const Action& action : due)
        action();
}

float Time::Delta() {
    return Runtime::Current().Settings().step;
}

double Time::Now() {
    return static_cast<double>(FrameCount()) * Delta();
}

std::int64_t Time::FrameCount() {
    return Runtime::Current().FrameCount();
}

std::int64_t Time::UnixNow() {
    return Runtime::Current().Settings().wallClock();
}

std::int64_t Time::UtcUnixNow() {
    return Runtime::Current().Settings().utcClock();
}

double Time::SteadyNow() {
    return Runtime::Current().Settings().steadyClock();
}

} // namespace Engine
