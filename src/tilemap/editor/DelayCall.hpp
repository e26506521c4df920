#pragma once

#include <functional>

namespace Tessary {

/// Runs callbacks once, on the next frame, in the order they were queued.
class DelayCall {
public:
    using DelayCallFunction = std::function<void()>;

    /// Readies the running game's instance. The main thread does this before any other thread queues a call.
    static DelayCall& Initialize();
    /// Safe from any thread.
    static void AddListener(DelayCallFunction function);

    /// Takes the callbacks in place of the frame loop, for a tool that runs no frames.
    std::function<void(DelayCallFunction)> overrideAddListener;
};

} // namespace Tessary
