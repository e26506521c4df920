#pragma once

#include "online/MarketHolds.hpp"
#include "online/MarketLink.hpp"
#include "online/MarketMessages.hpp"
#include "ui/kit/ListView.hpp"
#include "ui/kit/MenuScreen.hpp"

#include <optional>

namespace Deepcall {

/// What the two stalls and the advert board share: a list that comes from the server, and closing with a message
/// when the server lets them down.
class MarketScreen : public MenuScreen {
public:
    Ref<MarketLink> pLink;
    Ref<ListView> pList;
    /// Covers the list while it is fetched; none where the list shows nothing of the kind.
    Ref<GameObject> pConnectingView;

    void Show();
    /// Empties the list and fetches it anew.
    virtual void Refresh() = 0;

    /// Fetches the list anew once a hold has been settled since it came.
    void Update() override;

protected:
    /// While a list is on its way, a trade is not settled, or a hold has been settled since the list came, the buttons
    /// that trade do nothing: they would trade by a stall, slots and prices that may no longer be.
    bool isBusy() const { return mIsFetching || mIsTrading || isStale(); }
    /// Each list that a reply brings tells it as it is built.
    void noteShown();
    void showConnecting(bool shown_);
    void closeWith(const char* message_);

    /// Registers the player if need be, and renews an expired access token once, as `renewal_` excuses.
    template <class API>
    void fetchWithAccount(const Excuses& renewal_, std::function<void(const API&)> on_success_) {
        const int fetch = beginFetch();
        const auto send = [=, this](MarketLink::OnReply<API> on_reply) { pLink->Send<API>(std::move(on_reply)); };
        const auto first = [=, this](const API* reply) {
            if (reply && reply->r == ResultCode::TokenExpired)
                renewToken(fetch, renewal_, [=, this] { send(receiver(fetch, listExcuses(), on_success_)); });
            else
                receiver(fetch, listExcuses(), on_success_)(reply);
        };
        ensureAccount(fetch, [=] { send(first); });
    }

    template <class API, class... Args>
    void fetch(const Excuses& excuses_, std::function<void(const API&)> on_success_, Args... args_) {
        pLink->Send<API>(receiver(beginFetch(), excuses_, std::move(on_success_)), args_...);
    }

    /// A request that changes the game, for a trade whose goods or gold `hold_` has taken aside: `on_success_` runs
    /// even if the screen has been closed, and the game is saved. A refusal gives the hold back and success lets it
    /// go; without a usable reply, the market link settles it (`MarketLink::SendHeld`). Where the game cannot be saved
    /// the trade is called off: the hold comes back, and the screen closes and says so.
    template <class API, class... Args>
    void tradeHeld(const MarketHoldPtr& hold_, const Excuses& excuses_, std::function<void(const API&)> on_success_,
                   Args... args_) {
        mIsTrading = true;
        const auto settle = [=, this](const API* reply) {
            mIsTrading = false;
            if (reply)
                reply->r == ResultCode::Success ? MarketHolds::Release(hold_) : MarketHolds::GiveBack(hold_);
            if (const char* excuse = excuses_.For(reply)) {
                // Of the failures only a refusal changes the game here: the hold came back.
                if (reply)
                    MarketLink::KeepTrade();
                return closeWith(excuse);
            }
            // A list that was asked for before this trade no longer holds.
            endFetch();
            on_success_(*reply);
            MarketLink::KeepTrade();
        };
        if (!pLink->SendHeld<API>(hold_, settle, args_...)) {
            mIsTrading = false;
            closeWith(MarketMessage::NotSaved);
        }
    }

private:
    template <class API>
    MarketLink::OnReply<API> receiver(int fetch_, const Excuses& excuses_,
                                      std::function<void(const API&)> on_success_) {
        return [=, this](const API* reply) {
            if (goesOn(fetch_, excuses_.For(reply))) {
                endFetch();
                on_success_(*reply);
            }
        };
    }

    bool isStale() const { return mShownAt != MarketHolds::Settlements(); }
    static Excuses listExcuses();
    /// Answers the fetch's number. Only the latest fetch of a shown screen is heeded.
    int beginFetch();
    void endFetch();
    /// False for a fetch that is not heeded, and for one that has an excuse, which closes the screen.
    bool goesOn(int fetch_, const char* excuse_);
    void ensureAccount(int fetch_, const Action& then_);
    void renewToken(int fetch_, const Excuses& excuses_, const Action& then_);

    int mLatestFetch = 0;
    bool mIsFetching = false;
    bool mIsTrading = false;
    /// The count of settled holds that the list shows; none for a list that may be older than a settlement.
    std::optional<std::uint64_t> mShownAt;
};

} // namespace Deepcall
