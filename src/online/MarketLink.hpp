#pragma once

#include "core/Prelude.hpp"
#include "core/state/MarketHold.hpp"
#include "core/state/Records.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/Component.hpp"
#include "online/api/APIList.hpp"
#include "online/api/APIListOther.hpp"
#include "online/api/APIRefresh.hpp"
#include "online/api/APIRegist.hpp"
#include "online/api/PendingRequest.hpp"

#include <list>

namespace Deepcall {

/// Carries the market screens' requests. It is always running, so what the server has done reaches the save even
/// when the screen that asked for it has been closed meanwhile.
///
/// It also settles the trades that the game state holds (`GameData::pMarketHolds`) without knowing their outcome: one
/// whose reply never came, or was sent before a restart. Every stall that arrives afterwards tells: a listing stands
/// if its slot holds it, a bought slot if the stall has more slots than at the press, and a purchase did not happen if
/// its listing is still on sale. Until one arrives, the link
/// asks for the stall itself now and then.
class MarketLink : public Component {
public:
    /// Runs on the main thread, with the reply, or with none when no usable one arrived.
    template <class API>
    using OnReply = std::function<void(const API*)>;

    /// Between two asks for a stall that would settle a held trade.
    static constexpr float RecheckSeconds = 10;

    /// `args_` are those of `API::Call`, but for its callbacks.
    template <class API, class... Args>
    void Send(std::type_identity_t<OnReply<API>> on_reply_, Args&&... args_) {
        const std::uint64_t askedAt = ++mAskCount;
        std::int64_t seller = 0;
        if constexpr (std::same_as<API, APIListOther>)
            seller = std::get<0>(std::tuple{args_...});
        const auto request = std::make_shared<PendingRequest<API>>();
        request->Send(std::forward<Args>(args_)...);
        mPending.emplace_back([this, request, askedAt, seller, on_reply = std::move(on_reply_)] {
            const RequestOutcome outcome = request->TakeOutcome();
            if (outcome == RequestOutcome::None)
                return false;
            const API* reply = outcome == RequestOutcome::Replied ? &request->Reply() : nullptr;
            if constexpr (std::same_as<API, APIList>)
                settleOwnStall(reply, askedAt);
            if constexpr (std::same_as<API, APIListOther>)
                settlePurchases(reply, seller, askedAt);
            on_reply(reply);
            return true;
        });
    }

    /// Likewise for a trade whose goods or gold `hold_` has taken aside: no stall settles it while it is on its way.
    template <class API, class... Args>
    void SendHeld(const MarketHoldPtr& hold_, std::type_identity_t<OnReply<API>> on_reply_, Args&&... args_) {
        hold_->mIsSent = true;
        const auto answered = [this, hold_, on_reply = std::move(on_reply_)](const API* reply) {
            hold_->mIsSent = false;
            hold_->mAnsweredAt = mAskCount;
            on_reply(reply);
        };
        Send<API>(answered, std::forward<Args>(args_)...);
    }

    /// Makes the player's account and saves its tokens. A call during a registration waits for that one.
    void Register(OnReply<APIRegist> on_reply_);
    /// Renews the access token and saves it when the server gives one.
    void RenewToken(OnReply<APIRefresh> on_reply_);
    /// Saves what a trade or its settling changed, and shows the purse and the gems anew.
    static void KeepTrade();
    bool IsIdle() const { return mPending.empty(); }

    void Update() override;

private:
    void settleOwnStall(const APIList* stall_, std::uint64_t asked_at_);
    void settlePurchases(const APIListOther* stall_, std::int64_t seller_, std::uint64_t asked_at_);
    void askForUnsettled();

    /// Each looks after one request, and answers whether that is done.
    std::list<std::function<bool()>> mPending;
    std::vector<OnReply<APIRegist>> mAwaitingAccount;
    std::uint64_t mAskCount = 0; ///< Requests sent so far.
    bool mIsAsking = false;
    float mAskWait = 0;
};

} // namespace Deepcall
