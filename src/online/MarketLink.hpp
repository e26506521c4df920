#pragma once

#include "core/Prelude.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/Component.hpp"
#include "online/api/APIRegist.hpp"
#include "online/api/PendingRequest.hpp"

#include <list>

namespace Deepcall {

/// Carries the market screens' requests. It is always running, so what the server has done reaches the save even
/// when the screen that asked for it has been closed meanwhile.
class MarketLink : public Component {
public:
    /// Runs on the main thread, with the reply, or with none when no usable one arrived.
    template <class API>
    using OnReply = std::function<void(const API*)>;

    /// `args_` are those of `API::Call`, but for its callbacks.
    template <class API, class... Args>
    void Send(std::type_identity_t<OnReply<API>> on_reply_, Args&&... args_) {
        const auto request = std::make_shared<PendingRequest<API>>();
        request->Send(std::forward<Args>(args_)...);
        mPending.emplace_back([request, on_reply = std::move(on_reply_)] {
            const RequestOutcome outcome = request->TakeOutcome();
            if (outcome != RequestOutcome::None)
                on_reply(outcome == RequestOutcome::Replied ? &request->Reply() : nullptr);
            return outcome != RequestOutcome::None;
        });
    }

    /// Makes the player's account and saves its tokens. A call during a registration waits for that one.
    void Register(OnReply<APIRegist> on_reply_);
    bool IsIdle() const { return mPending.empty(); }

    void Update() override;

private:
    /// Each looks after one request, and answers whether that is done.
    std::list<std::function<bool()>> mPending;
    std::vector<OnReply<APIRegist>> mAwaitingAccount;
};

} // namespace Deepcall
