#include "engine/platform/MainLoop.hpp"

#include "engine/input/Input.hpp"
#include "engine/platform/Window.hpp"
#include "engine/scene/Runtime.hpp"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game skips the lost time instead of racing through it.
constexpr int MostStepsAtOnce = 6;

} // namespace

void RunMainLoop(Runtime& runtime, Window& window) {
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(runtime.Settings().step));
    Clock::time_point due = Clock::now();
    while (window.PumpEvents(Input::Current())) {
        const Clock::time_point now = Clock::now();
        due = std::max(due, now - step * MostStepsAtOnce);
        // A further step is run only when it is half a step overdue, so that the jitter of a display that
        // refreshes at the game's own rate does not turn into frames of two steps and frames of none.
        do {
            runtime.Step();
            due += step;
        } while (due + step / 2 < now);
        window.Present();
        std::this_thread::sleep_until(due);
    }
}

} // namespace Engine
