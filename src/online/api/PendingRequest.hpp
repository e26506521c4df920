#pragma once

#include <atomic>
#include <utility>

namespace Deepcall {

enum class RequestOutcome { None, Replied, Failed };

/// A request whose outcome the main thread picks up in its per-frame step: the hand-over from the worker thread.
template <class API>
class PendingRequest {
public:
    /// Takes the arguments of `API::Call` but for the callbacks. Does nothing while busy.
    template <class... Args>
    void Send(Args&&... args_) {
        if (std::exchange(mIsBusy, true))
            return;
        mRequest.Call(
            std::forward<Args>(args_)..., [this] { mOutcome = RequestOutcome::Replied; },
            [this] { mOutcome = RequestOutcome::Failed; });
    }

    /// From `Send` until its outcome has been taken.

    /// Answers each outcome once, and `None` otherwise.
    RequestOutcome TakeOutcome() {
        const RequestOutcome outcome = mOutcome.exchange(RequestOutcome::None);
        if (outcome != RequestOutcome::None)
            mIsBusy = false;
        return outcome;
    }

    /// To be read between the outcome `Replied` and the next `Send`.
    const API& Reply() const { return mRequest; }
    /// Likewise after `Failed`: whether the request may have reached the server all the same.
    bool WasSent() const { return mRequest.WasSent(); }

private:
    bool mIsBusy = false;
    std::atomic<RequestOutcome> mOutcome = RequestOutcome::None;
    API mRequest;
};

} // namespace Deepcall
