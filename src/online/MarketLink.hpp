#pragma once

#include "core/Prelude.hpp"
#include "core/services/TimeUtil.hpp"
#include "core/state/MarketHold.hpp"
#include "core/state/Records.hpp"
#include "engine/base/Callback.hpp"
#include "engine/scene/Component.hpp"
#include "online/MarketHolds.hpp"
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
/// whose reply never came, or was sent before a restart. A stall asked for `SettleSeconds` after the trade's request
/// was handed to the network (or, of one sent before a restart, after its hold was loaded), on the steady clock, tells:
/// a listing stands if its slot holds it, a collect if its slot no longer holds the goods, a bought slot if the stall
/// has more slots than at the press, and a purchase if its listing is sold to this player. Until such a stall arrives,
/// the link asks for it itself now and then.
class MarketLink : public Component {
public:
    /// Runs on the main thread, with the reply, or with none when no usable one arrived.
    template <class API>
    using OnReply = std::function<void(const API*)>;

    /// Between two asks for a stall that would settle a held trade.
    static constexpr float RecheckSeconds = 10;
    /// How long after a trade's request was handed to the network a stall must be asked for to settle it, on the
    /// steady clock: the server may accept the connection as late as the HTTP client's time-out (15 s) after that, acts
    /// only on a request that came whole within its deadline (20 s) of that, and 5 s are to spare (older builds, which
    /// wait on whole seconds of the wall clock, round by them).
    static constexpr std::int64_t SettleSeconds = 40;

    /// `args_` are those of `API::Call`, but for its callbacks.
    template <class API, class... Args>
    void Send(std::type_identity_t<OnReply<API>> on_reply_, Args&&... args_) {
        send<API>([on_reply = std::move(on_reply_)](const API* reply, bool) { on_reply(reply); },
                  std::forward<Args>(args_)...);
    }

    /// Likewise for a trade whose goods or gold `hold_` has taken aside. Saves the game before the request leaves, and
    /// starts the wait once it is handed to the network, so that a slow save takes nothing from it.
    /// No stall settles the hold while the request is on its way, nor until the server can no longer act on it; a
    /// request that failed before any of it was sent gives the hold back at once.
    /// Answers false, having given the hold back and sent nothing, where the save could not be written: a restart
    /// would find the older save, which knows nothing of the trade.
    template <class API, class... Args>
    [[nodiscard]] bool SendHeld(const MarketHoldPtr& hold_, std::type_identity_t<OnReply<API>> on_reply_,
                                Args&&... args_) {
        hold_->pSentAt = TimeUtil::GetUnixTimeNow();
        hold_->pSentAtUtc = TimeUtil::GetUtcTimeNow();
        if (!KeepTrade()) {
            MarketHolds::GiveBack(hold_);
            KeepTrade();
            return false;
        }
        hold_->mIsSent = true;
        const auto answered = [this, hold_, on_reply = std::move(on_reply_)](const API* reply, bool was_sent) {
            hold_->mIsSent = false;
            hold_->mAnsweredAt = mAskCount;
            if (!reply && !was_sent) {
                MarketHolds::GiveBack(hold_);
                KeepTrade();
            }
            on_reply(reply);
        };
        send<API>(answered, std::forward<Args>(args_)...);
        // Not before: the HTTP client's time-out, which the wait must outlast, starts once it has the request.
        hold_->mHandedOverAt = TimeUtil::GetSteadyTimeNow();
        return true;
    }

    /// Makes the player's account and saves its tokens. A call during a registration waits for that one.
    void Register(OnReply<APIRegist> on_reply_);
    /// Renews the access token and saves it when the server gives one.
    void RenewToken(OnReply<APIRefresh> on_reply_);
    /// Saves what a trade or its settling changed, and shows the purse and the gems anew. Answers whether the save
    /// was written.
    static bool KeepTrade();
    bool IsIdle() const { return mPending.empty(); }
    /// While a reply is taken: whether no hold was settled after its request left, but by this reply. A stall that it
    /// brings then shows every settled trade as it is; otherwise it may be older than one.
    bool IsReplyCurrent() const { return mIsReplyCurrent; }

    void Update() override;

private:
    /// As `Send`, telling a failure also whether the request may have reached the server.
    template <class API, class... Args>
    void send(std::function<void(const API*, bool)> on_outcome_, Args&&... args_) {
        const Asked asked{++mAskCount, TimeUtil::GetSteadyTimeNow()};
        std::int64_t seller = 0;
        if constexpr (std::same_as<API, APIListOther>)
            seller = std::get<0>(std::tuple{args_...});
        const std::uint64_t settled = MarketHolds::Settlements();
        const auto request = std::make_shared<PendingRequest<API>>();
        request->Send(std::forward<Args>(args_)...);
        mPending.emplace_back([this, request, asked, settled, seller, on_outcome = std::move(on_outcome_)] {
            const RequestOutcome outcome = request->TakeOutcome();
            if (outcome == RequestOutcome::None)
                return false;
            const API* reply = outcome == RequestOutcome::Replied ? &request->Reply() : nullptr;
            mIsReplyCurrent = MarketHolds::Settlements() == settled;
            if constexpr (std::same_as<API, APIList>)
                settleOwnStall(reply, asked);
            if constexpr (std::same_as<API, APIListOther>)
                settlePurchases(reply, seller, asked);
            on_outcome(reply, reply || request->WasSent());
            mIsReplyCurrent = false;
            return true;
        });
    }

    /// When a request was sent: by the count of requests, and in seconds on the steady clock.
    struct Asked {
        std::uint64_t count;
        double steadyTime;
    };

    void settleOwnStall(const APIList* stall_, Asked asked_);
    void settlePurchases(const APIListOther* stall_, std::int64_t seller_, Asked asked_);
    void askForUnsettled();

    /// Each looks after one request, and answers whether that is done.
    std::list<std::function<bool()>> mPending;
    std::vector<OnReply<APIRegist>> mAwaitingAccount;
    std::uint64_t mAskCount = 0; ///< Requests sent so far.
    bool mIsAsking = false;
    float mAskWait = 0;
    bool mIsReplyCurrent = false;
};

} // namespace Deepcall
