#pragma once

#include "engine/scene/Component.hpp"
#include "tilemap/Fwd.hpp"

#include <functional>

namespace Tessary {

/// Runs callbacks once, on the next frame, in the order they were queued. Those queued before `Initialize` wait for it.
class DelayCall final : public Component {
public:
    using DelayCallFunction = std::function<void()>;
    using Redirect = std::function<void(DelayCallFunction)>;

    /// Makes the game's one instance, once the scene stands. From then on any thread may add and remove callbacks.
    static void Initialize();
    /// Answers the ticket that takes the callback back while it is still waiting.
    static int AddListener(DelayCallFunction function);
    static void RemoveListener(int ticket);
    /// When set, it takes the callbacks in place of the frame loop: for a tool that runs no frames.
    static Redirect& overrideAddListener();

    void Update() override;
};

} // namespace Tessary
